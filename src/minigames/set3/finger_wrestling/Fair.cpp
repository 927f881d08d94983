/*
 * Builds the scenery and the seated rival from simple shapes, all under one "Fair" node. Heights
 * count from the table top at about 0, and larger z lies farther off: table, rival, hay and
 * lights, then the barn. The builders do not depend on one another, and the rival's Peg is all
 * that the caller gets back.
 */
#include "minigames/set3/finger_wrestling/Fair.h"

#include "art/PegMoves.h"
#include "art/Props.h"

namespace FingerWrist {
namespace {

using namespace Palette;

// Height of the ground. Boxes are centred on their position, so one that stands on it sits at
// Floor plus half its height.
constexpr float Floor = -3.4f;

/// The trestle table, and on it a ring for thumbs: a mat with four posts and two ropes round it.
void BuildTable(SceneObject& fair) {
    Art::Add(fair, Art::Box{{9, 0.45f, 7}, 0.15f}, Art::Timber(Wood, 0.25f, 1.1f).Gloss(0.25f), {{0, -0.25f, 0.8f}});
    for (const float x : {-3.6f, 3.6f}) {
        // Each leg is 3.0 tall and centred at -1.9, so it runs from -3.4 to -0.4 and ends just
        // inside the table top, whose underside is at -0.475.
        Art::Add(fair, Art::Box{{0.5f, 3.0f, 0.5f}, 0.1f}, Art::Timber(Darker(Wood, 0.15f), 0.2f),
                 {{x, Floor + 1.5f, 3.2f}});
    }
    SceneObject& ring = fair.AddChild("Ring", {{0, 0, 0}});
    Art::Add(ring, Art::Box{{3.4f, 0.1f, 3.4f}, 0.05f}, Material{Blue, Pattern::Checks(Lighter(Blue, 0.18f), 0.85f)},
             {{0, 0.03f, 0}});
    // Listed in order round the mat, because the ropes join each corner to the next and the last
    // to the first; another order would string them across the middle.
    const Vec3 corners[] = {{-1.6f, 0, -1.6f}, {1.6f, 0, -1.6f}, {1.6f, 0, 1.6f}, {-1.6f, 0, 1.6f}};
    for (const Vec3& corner : corners) {
        Art::Add(ring, Art::Cylinder{0.08f, 0.9f, 0.03f}, Material{Cream, Pattern::Stripes(Coral, 0.12f, Axis::Up)},
                 {corner + Vec3{0, 0.45f, 0}});
        Art::Add(ring, Art::Ball{0.12f}, Coral, {corner + Vec3{0, 0.92f, 0}});
    }
    for (int side = 0; side < 4; ++side) {
        const Vec3 from = corners[side];
        const Vec3 to = corners[(side + 1) % 4];
        for (const float height : {0.45f, 0.78f}) {
            Art::AddRod(ring, from + Vec3{0, height, 0}, to + Vec3{0, height, 0}, 0.025f,
                        side % 2 ? Material{Coral} : Material{Cream});
        }
    }
    // A prize rosette and a bell at the table's far corners.
    SceneObject& rosette = fair.AddChild("Rosette", {{3.3f, 0.05f, 3.2f}, {-70, 0, 0}});
    Art::Add(rosette, Art::Cylinder{0.55f, 0.08f, 0.04f},
             Material{Palette::Sun, Pattern::Stripes(Lighter(Palette::Sun, 0.4f), 0.1f, Axis::Up)});
    // Shares the rosette's tilt with the larger disc, and stands out from it by being thicker and
    // set higher.
    Art::Add(rosette, Art::Cylinder{0.3f, 0.12f, 0.04f}, Blue, {{0, 0.05f, 0}});
    SceneObject& bell = fair.AddChild("Bell", {{-3.3f, 0, 3.0f}});
    Art::Add(bell, Art::Dome{0.45f}, Material{Brass}.Gloss(0.9f), {{0, 0.1f, 0}, {}, {1, 1.2f, 1}});
    Art::Add(bell, Art::Ball{0.1f}, Material{Brass}.Gloss(0.9f), {{0, 0.65f, 0}});
}

void BuildBarn(SceneObject& fair) {
    Art::Add(fair, Art::Sheet{{80, 50}}, Material{Lighter(Grass, 0.05f), Pattern::Checks(Lighter(Grass, 0.15f), 3)},
             {{0, Floor, 15}});
    // Placed at Floor, so heights inside the barn count from the ground. Its -z side faces the
    // table, which is why the door and trim have negative z.
    SceneObject& barn = fair.AddChild("Barn", {{0, Floor, 16}});
    Art::Add(barn, Art::Box{{22, 11, 1}, 0.2f},
             Material{Coral, Pattern::Stripes(Darker(Coral, 0.12f), 0.7f, Axis::Right)}, {{0, 5.5f, 0}});
    Art::Add(barn, Art::Box{{24, 0.7f, 1.4f}, 0.2f}, Cream, {{0, 11.2f, -0.1f}});
    // The big door, with its cream cross.
    Art::Add(barn, Art::Box{{7, 7.5f, 0.3f}, 0.1f}, Darker(Coral, 0.25f), {{0, 3.75f, -0.6f}});
    Art::AddRod(barn, {-3.3f, 0.2f, -0.8f}, {3.3f, 7.3f, -0.8f}, 0.18f, Material{Cream});
    Art::AddRod(barn, {3.3f, 0.2f, -0.8f}, {-3.3f, 7.3f, -0.8f}, 0.18f, Material{Cream});
    Art::Add(barn, Art::Box{{7.4f, 0.4f, 0.4f}, 0.1f}, Cream, {{0, 7.6f, -0.8f}});
}

void BuildHay(SceneObject& fair) {
    const Material hay{Lighter(Brass, 0.2f), Pattern::Stripes(Darker(Brass, 0.1f), 0.18f, Axis::Right)};
    // A bale is 1.8 high: 0.9 rests it on the ground, and 2.7 rests the third on the first two.
    const Pose bales[] = {{{-7.5f, Floor + 0.9f, 9}, {0, 12, 0}},
                          {{-5.2f, Floor + 0.9f, 10.5f}, {0, -8, 0}},
                          {{-6.4f, Floor + 2.7f, 9.8f}, {0, 4, 0}},
                          {{7.2f, Floor + 0.9f, 9.5f}, {0, -15, 0}},
                          {{5.4f, Floor + 0.9f, 11}, {0, 10, 0}}};
    for (const Pose& bale : bales) Art::Add(fair, Art::Box{{2.6f, 1.8f, 1.6f}, 0.3f}, hay, bale);
}

void BuildLights(SceneObject& fair) {
    Art::AddBunting(fair, {-10, 9.5f, 12}, {10, 9.5f, 12}, 1.4f, 0.7f);
    // Ends half a unit inside the poles below and shares their z of 8, so the two must move
    // together.
    Art::AddBulbs(fair, {-9, 7.2f, 8}, {9, 7.2f, 8}, 13, 0.12f);
    Art::AddPole(fair, 12, Wood, {{-9.5f, Floor, 8}});
    Art::AddPole(fair, 12, Wood, {{9.5f, Floor, 8}});
}

Art::Peg& BuildRival(SceneObject& fair, const Art::PegLook& look) {
    // Seated behind the table: the glove's sleeve is its arm.
    Art::Peg& rival = Art::AddPeg(fair, "Rival", look, {{0, -1.1f, 5.8f}, {0, 180, 0}, 1.5f});
    for (const char* arm : {"ArmL", "ArmR"}) {
        // Hidden rather than removed, and skipped if the peg has no such part.
        if (SceneObject* part = rival.Object().FindChild(arm)) part->SetActive(false);
    }
    // Added to the fair, not the rival, so it takes neither the rival's half turn nor its 1.5
    // scale.
    Art::Add(fair, Art::Box{{3.4f, 4.4f, 0.35f}, 0.2f}, Art::Timber(Darker(Wood, 0.2f), 0.2f), {{0, 0.4f, 7.0f}});
    return rival;
}

}  // namespace

Art::Peg& BuildFair(SceneObject& root, const Art::PegLook& rival) {
    SceneObject& fair = root.AddChild("Fair");
    BuildTable(fair);
    BuildBarn(fair);
    BuildHay(fair);
    BuildLights(fair);
    return BuildRival(fair, rival);
}

}  // namespace FingerWrist
