/*
 * Lays out the two places a race can be run in, as still scenery under a course object.
 * BuildFairground and BuildGarden share the track and the skyline and differ in surface, kerb
 * colour and what lines the sides. Each puts its pieces under one new child and returns it, so
 * that a caller can switch the whole place on or off. Positions are in the course's own space,
 * with runners coming from negative z.
 */
#include "minigames/contest/red_light_green_light/Grounds.h"

namespace RedLightGreenLight {
namespace {

using namespace Palette;

constexpr float TrackEnd = 48;
constexpr float Sides[] = {-1, 1};

Material Floor(Color color, Pattern pattern = {}) { return Material{color, std::move(pattern)}.Matte().NoShadow(); }

void BuildTrack(SceneObject& ground, const Material& surface, const Material& lawn, Color kerb) {
    constexpr float Length = TrackEnd - TrackStart;
    // With the track from -160 to 48, Length is 208 and Middle is -56.
    constexpr float Middle = (TrackEnd + TrackStart) / 2;
    Art::Add(ground, Art::Sheet{{2 * TrackHalfWidth, Length}}, surface, {{0, 0, Middle}});
    // Seven long and centred on 3.5, the checks reach from the finish line at z = 0 to z = 7. The
    // small lift keeps them from sharing a plane with the track.
    Art::Add(ground, Art::Sheet{{2 * TrackHalfWidth, 7}}, Floor(White, Pattern::Checks(Ink, 1.75f)),
             {{0, 0.06f, 3.5f}});
    Art::Add(ground, Art::Sheet{{900, 500}}, lawn, {{0, -0.3f, 50}});
    for (const float side : Sides) {
        const Material stripes = Material{kerb, Pattern::Stripes(Cream, 3, Axis::Forward)}.NoShadow();
        Art::Add(ground, Art::Box{{1.3f, 1.4f, Length}, 0.45f}, stripes,
                 {{side * (TrackHalfWidth + 0.5f), 0.1f, Middle}});
    }
}

void BuildLanes(SceneObject& ground) {
    for (const float x : {-8.4f, -2.8f, 2.8f, 8.4f}) {
        // Dashes are centred from -160 to -8, twenty to a line, and stop short of the checks.
        for (float z = TrackStart; z < -4; z += 8)
            Art::Add(ground, Art::Sheet{{0.22f, 4.5f}}, Floor(White), {{x, 0.04f, z}});
    }
}

constexpr Art::Prop Skyline[] = {
    Art::MintHill({-70, -2, 250}, 130, 34), Art::GrassHill({85, -2, 220}, 110, 24), Art::CloudAt({-62, 66, 240}, 9),
    Art::CloudAt({58, 50, 230}, 9),         Art::CloudAt({40, 88, 270}, 9),
};

/// Poles with bunting between them, and a sweet or a bush beside each.
void BuildAvenue(SceneObject& ground, float side) {
    constexpr float Spacing = 26;
    constexpr float PoleScale = 2.4f;
    const float x = side * (TrackHalfWidth + 2.2f);
    // The bound is -110, so i runs from 0 to 4 and the last pole stands at z = -104.
    for (int i = 0; float(-i) * Spacing > TrackStart + 50; ++i) {
        const float z = float(-i) * Spacing;
        Art::AddPole(ground, 4, Coral, {{x, 0, z}, {}, PoleScale});
        Art::AddBunting(ground, {x, 4 * PoleScale, z}, {x, 4 * PoleScale, z - Spacing}, 2, 1.7f);
        // The comparison adds 1 on the right side, so facing lollipops take neighbouring colours.
        Art::AddLollipop(ground, Festive[(i + (side > 0)) % 4], {{x + side * 3, 0, z - 9}, {}, 3.2f});
        Art::AddBush(ground, Darker(Grass, 0.1f), {{x + side * 2.5f, 0, z - 20}, {}, 2.2f});
    }
}

void BuildHedge(SceneObject& ground, float side) {
    const float x = side * (TrackHalfWidth + 4);
    const Material leaves = Material{Darker(Mint, 0.15f), Pattern::Dots(Lighter(Coral), 2.6f, 0.35f)}.Matte();
    Art::Add(ground, Art::Box{{4, 6, TrackEnd - TrackStart}, 1.5f}, leaves, {{x, 1.5f, (TrackEnd + TrackStart) / 2}});
    for (int i = 0; i < 8; ++i) {
        Art::AddTree(ground, i % 2 ? Lighter(Coral, 0.45f) : Lighter(Plum, 0.5f),
                     {{x + side * 6, 0, 30 - 19.0f * float(i)}, {}, 4.6f});
    }
}

using enum Art::Prop::Kind;

/// Beyond the track's far end: tents near, the wheel and big trees farther off.
const Art::Prop FairProps[] = {
    {Tent, Coral, {{-27, 0, 24}, {0, -20, 0}, 4.4f}},
    {Tent, Blue, {{28, 0, 20}, {0, 20, 0}, 4.2f}},
    {Tent, Mint, {{-19, 0, 62}, {}, 4.2f}},
    {Tent, Palette::Sun, {{36, 0, 58}, {}, 5}},
    {BigWheel, {}, {{-40, 0, 105}, {}, 4.2f}},
    {Tree, Mint, {{21, 0, 80}, {}, 6}},
    {Tree, Grass, {{-48, 0, 60}, {}, 6}},
    {Tree, Grass, {{52, 0, 95}, {}, 7}},
};

}  // namespace

SceneObject& BuildFairground(SceneObject& course) {
    SceneObject& ground = course.AddChild("Fairground");
    const Color sand = Lighter(Wood, 0.5f);
    BuildTrack(ground, Floor(sand, Pattern::Stripes(Lighter(Wood, 0.42f), 6, Axis::Forward)), Floor(Grass), Coral);
    BuildLanes(ground);
    Art::AddProps(ground, Skyline);
    for (const float side : Sides) BuildAvenue(ground, side);

    Art::AddProps(ground, FairProps);
    Art::AddBunting(ground, {-60, 46, 70}, {60, 46, 70}, 9, 3.4f);
    return ground;
}

SceneObject& BuildGarden(SceneObject& course) {
    SceneObject& ground = course.AddChild("Garden");
    const Material lawn = Floor(Grass, Pattern::Stripes(Darker(Grass, 0.08f), 9, Axis::Forward));
    BuildTrack(ground, Floor(Cream, Pattern::Checks(Lighter(Palette::Sky, 0.45f), 3.5f)), lawn, Plum);
    Art::AddProps(ground, Skyline);
    for (const float side : Sides) BuildHedge(ground, side);
    // For a negative odd i the remainder is -1, so trees -3 and -1 stand at z = 57, but 1 and 3 at
    // z = 75; the even ones stand at 66.
    for (int i = -3; i <= 3; ++i) {
        Art::AddTree(ground, i % 2 ? Mint : Grass, {{15.0f * float(i), 0, 66 + 9.0f * float(i % 2)}, {}, 7});
    }
    return ground;
}

}  // namespace RedLightGreenLight
