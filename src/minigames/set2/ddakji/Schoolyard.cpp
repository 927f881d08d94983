/*
 * Builds the yard's scenery from primitive shapes under a single Schoolyard object. The helpers
 * work in that object's coordinates, with the ground at y = 0 and the playing area on the -z side
 * of the back wall and the +x side of the side wall. They share constants rather than objects:
 * none looks up what another has built, so a wall's position must be changed through its constant
 * for the things placed against it to follow.
 */
#include "minigames/set2/ddakji/Schoolyard.h"

#include "art/Props.h"

namespace Ddakji {
namespace {

using namespace Palette;

// BoardFace in the header repeats this 5.6 as its z. Change both together, or the chalkboard and
// the count part from the wall.
constexpr float BackWall = 5.6f;   ///< Of the back wall's face, along z.
constexpr float SideWall = -2.7f;  ///< Of the side wall's face, along x.
constexpr float WallHeight = 3.6f;
constexpr float DadoHeight = 1.1f;

const Color Paving = Mix(Cream, Wood, 0.45f);
const Color Chalk = Lighter(Cream, 0.4f);

Material Flat(Color color) { return Material{color}.Matte().NoShadow(); }

void BuildGround(SceneObject& yard) {
    // The slab is 0.2 thick and centred at -0.1, which puts its top exactly at y = 0.
    Art::Add(yard, Art::Box{{40, 0.2f, 40}, 0},
             Material{Paving, Pattern::Checks(Darker(Paving, 0.06f), 0.9f)}.Matte().NoShadow(), {{4, -0.1f, 8}});
    // The playing square, chalked round the rival's tile.
    const float half = 1.25f;
    // The lines lie at z = 0.6 and 3.1. Each is 0.005 thick and centred at 0.003, so its underside
    // clears the paving by 0.0005 and the two surfaces do not coincide and flicker.
    for (const float z : {0.6f, 0.6f + 2 * half}) {
        Art::Add(yard, Art::Box{{2 * half, 0.005f, 0.06f}, 0}, Flat(Chalk), {{0, 0.003f, z}});
    }
    for (const float x : {-half, half}) {
        Art::Add(yard, Art::Box{{0.06f, 0.005f, 2 * half}, 0}, Flat(Chalk), {{x, 0.003f, 0.6f + half}});
    }
    // Chalk doodles: a sun with rays, a star and an arrow, in a child's colours.
    SceneObject& sun = yard.AddChild("ChalkSun", {{1.9f, 0.004f, 0.2f}});
    // The ring is squashed to a tenth of its height so that it reads as a drawn line.
    Art::Add(sun, Art::Ring{0.32f, 0.03f}, Flat(Lighter(Palette::Sun, 0.2f)), {{}, {}, {1, 0.1f, 1}});
    for (int ray = 0; ray < 8; ++ray) {
        const float angle = 45.0f * float(ray);
        // The same angle places the ray and turns it, so it points outward: at 90 degrees it sits
        // at x = 0.5 with its long side along x. It covers 0.4 to 0.6 from the centre, clear of
        // the ring.
        Art::Add(sun, Art::Box{{0.04f, 0.004f, 0.2f}, 0}, Flat(Lighter(Palette::Sun, 0.2f)),
                 {Vec3{std::sin(Radians(angle)), 0, std::cos(Radians(angle))} * 0.5f, {0, angle, 0}});
    }
    SceneObject& star = yard.AddChild("ChalkStar", {{-1.8f, 0.004f, 2.9f}, {0, 20, 0}});
    // Each bar crosses the centre and makes two points, so five bars at steps of 36 degrees fill
    // the half turn and give ten points.
    for (int arm = 0; arm < 5; ++arm) {
        Art::Add(star, Art::Box{{0.05f, 0.004f, 0.6f}, 0}, Flat(Lighter(Palette::Sky, 0.3f)),
                 {{}, {0, 36.0f * float(arm), 0}});
    }
    SceneObject& arrow = yard.AddChild("ChalkArrow", {{1.7f, 0.004f, 2.6f}, {0, -30, 0}});
    Art::Add(arrow, Art::Box{{0.05f, 0.004f, 0.9f}, 0}, Flat(Lighter(Coral, 0.4f)));
    for (const float side : {-1.0f, 1.0f}) {
        Art::Add(arrow, Art::Box{{0.05f, 0.004f, 0.35f}, 0}, Flat(Lighter(Coral, 0.4f)),
                 {{side * 0.1f, 0, 0.35f}, {0, side * 35, 0}});
    }
}

/// A wall along x (or, turned, along z) with a painted dado, a cream top coat and plum coping.
void BuildWall(SceneObject& yard, std::string name, const Pose& pose, float length) {
    SceneObject& wall = yard.AddChild(std::move(name), pose);
    // The wall's face is at local z = 0 and its body runs back to 0.4, so the pose places the
    // visible face. The band is measured from the box's middle: -1.8 to -0.7 there is 0 to 1.1
    // above the ground.
    Art::Add(wall, Art::Box{{length, WallHeight, 0.4f}, 0.04f},
             Material{Cream, Pattern::Band(Palette::Sky, -WallHeight / 2, DadoHeight - WallHeight / 2)}.Matte(),
             {{0, WallHeight / 2, 0.2f}});
    // Slightly deeper than the wall, this rail stands 0.02 proud of it and covers the edge of the
    // painted band.
    Art::Add(wall, Art::Box{{length, 0.08f, 0.44f}, 0.02f}, Material{Darker(Palette::Sky, 0.25f)}.Matte().NoShadow(),
             {{0, DadoHeight, 0.2f}});
    // The coping starts at 3.59, just below the wall's top at 3.6, so no gap shows between them.
    Art::Add(wall, Art::Box{{length + 0.1f, 0.22f, 0.6f}, 0.06f}, Material{Plum}.Matte(),
             {{0, WallHeight + 0.1f, 0.2f}});
}

/// The chalkboard that the count is written on, with a tray of chalk.
void BuildBoard(SceneObject& yard) {
    // The origin is on the wall's face, and the parts build out from it toward -z. The slate's
    // front comes to -0.14, just behind the count, which the scene hangs at -0.16; a thicker slate
    // would hide the digits.
    SceneObject& board = yard.AddChild("Chalkboard", {BoardFace});
    Art::Add(board, Art::Box{{2.1f, 1.25f, 0.1f}, 0.05f}, Art::Timber(Wood, 0.2f), {{0, 0, -0.05f}});
    Art::Add(board, Art::Box{{1.9f, 1.05f, 0.06f}, 0.02f}, Material{Mix(Grass, Ink, 0.62f)}.Matte(), {{0, 0, -0.11f}});
    Art::Add(board, Art::Box{{1.7f, 0.06f, 0.14f}, 0.02f}, Art::Timber(Wood, 0.2f), {{0, -0.6f, -0.14f}});
    // Turned 90 degrees about z, the stick lies along the tray. Its underside at -0.565 just
    // clears the tray's top at -0.57.
    Art::Add(board, Art::Capsule{0.025f, 0.18f}, Flat(Chalk), {{0.4f, -0.54f, -0.16f}, {0, 0, 90}});
    Art::Add(board, Art::Capsule{0.025f, 0.14f}, Flat(Lighter(Coral, 0.5f)), {{0.62f, -0.54f, -0.16f}, {0, 0, 90}});
}

/// A slatted bench along the side wall.
void BuildBench(SceneObject& yard) {
    SceneObject& bench = yard.AddChild("Bench", {{SideWall + 0.5f, 0, 3.4f}, {0, 90, 0}});
    // Slats 0.13 wide at a spacing of 0.15 leave gaps of 0.02.
    for (const float z : {-0.15f, 0.0f, 0.15f}) {
        Art::Add(bench, Art::Box{{2.2f, 0.06f, 0.13f}, 0.02f}, Art::Timber(Coral, 0.2f), {{0, 0.55f, z}});
    }
    Art::Add(bench, Art::Box{{2.2f, 0.3f, 0.06f}, 0.02f}, Art::Timber(Coral, 0.2f), {{0, 0.95f, 0.26f}, {-12, 0, 0}});
    for (const float x : {-0.95f, 0.95f}) {
        Art::Add(bench, Art::Box{{0.08f, 0.55f, 0.4f}, 0.02f}, Material{Ink}.Gloss(0.4f), {{x, 0.27f, 0}});
    }
    // A school bag left on it.
    Art::Add(bench, Art::Box{{0.45f, 0.5f, 0.22f}, 0.1f}, Material{Blue, Pattern::Band(Palette::Sun, 0.05f, 0.1f)},
             {{0.5f, 0.83f, -0.02f}, {0, 10, 0}});
}

/// Hoops of a bike rack against the back wall, and a toy bike in it.
void BuildBikeRack(SceneObject& yard) {
    SceneObject& rack = yard.AddChild("BikeRack", {{2.3f, 0, BackWall - 0.45f}});
    for (int i = 0; i < 3; ++i) {
        // Subtracting 0.55 centres the three hoops on the rack, at x = -0.55, 0 and 0.55. Rings
        // lie flat until pitched by 90 degrees.
        Art::Add(rack, Art::Ring{0.35f, 0.035f}, Material{Mint}.Gloss(0.8f),
                 {{0.55f * float(i) - 0.55f, 0.3f, 0}, {90, 0, 0}});
    }
    SceneObject& bike = rack.AddChild("Bike", {{0.1f, 0, -0.25f}});
    for (const float x : {-0.45f, 0.45f}) {
        Art::Add(bike, Art::Ring{0.27f, 0.045f}, Material{Ink}.Gloss(0.3f), {{x, 0.3f, 0}, {90, 0, 0}});
        Art::Add(bike, Art::Ball{0.06f}, Material{Brass}, {{x, 0.3f, 0}});
    }
    // The frame's rods start or end at the wheel hubs and share the joint at (0, 0.62, 0), so
    // moving a hub or the joint means changing each rod that meets it.
    Art::AddRod(bike, {-0.45f, 0.3f, 0}, {0, 0.62f, 0}, 0.035f, Material{Coral});
    Art::AddRod(bike, {0, 0.62f, 0}, {0.45f, 0.3f, 0}, 0.035f, Material{Coral});
    Art::AddRod(bike, {0, 0.62f, 0}, {0.35f, 0.85f, 0}, 0.03f, Material{Coral});
    Art::Add(bike, Art::Capsule{0.05f, 0.32f}, Material{Ink}, {{0.35f, 0.87f, 0}, {90, 0, 0}});
    Art::Add(bike, Art::Box{{0.2f, 0.05f, 0.1f}, 0.03f}, Material{Ink}, {{-0.05f, 0.7f, 0}});
}

/// The drainpipe down the corner, and a ball that rolled into it.
void BuildCorner(SceneObject& yard) {
    // Set in 0.12 from both wall faces, the pipe of radius 0.09 stands 0.03 clear of each.
    const Vec3 corner{SideWall + 0.12f, 0, BackWall - 0.12f};
    Art::Add(yard, Art::Cylinder{0.09f, WallHeight + 0.2f}, Material{Darker(Cream, 0.1f)}.Gloss(0.7f),
             {corner + Vec3{0, WallHeight / 2 + 0.1f, 0}});
    Art::Add(yard, Art::Ball{0.24f}, Material{Coral, Pattern::Stripes(Cream, 0.12f)}.Gloss(0.8f),
             {corner + Vec3{0.45f, 0.24f, -0.35f}, {20, 30, 0}});
}

}  // namespace

void BuildSchoolyard(SceneObject& root) {
    SceneObject& yard = root.AddChild("Schoolyard");
    BuildGround(yard);
    // Centred at 1.3 and 8 long, the wall starts at x = -2.7, exactly the side wall's face.
    BuildWall(yard, "BackWall", {{1.3f, 0, BackWall}}, 8);
    // The turn of -90 degrees sends the wall's thickness toward -x, out of the yard. Its length
    // spans z = -4 to 5.6 and so ends at the back wall's face; a new BackWall needs a new centre
    // or length here.
    BuildWall(yard, "SideWall", {{SideWall, 0, 0.8f}, {0, -90, 0}}, 9.6f);
    BuildBoard(yard);
    BuildBench(yard);
    BuildBikeRack(yard);
    BuildCorner(yard);
    // The trees stand beyond the back wall, whose far side is at BackWall + 0.4, while the bush is
    // in front of it.
    const Art::Prop props[] = {
        {Art::Prop::Kind::Tree, Grass, {{-0.6f, 0, BackWall + 2.2f}, {}, 1.3f}},
        {Art::Prop::Kind::Tree, Mint, {{4.6f, 0, BackWall + 3.5f}, {}, 1.5f}},
        {Art::Prop::Kind::Bush, Grass, {{4.2f, 0, BackWall - 0.6f}, {}, 1.1f}},
        {Art::Prop::Kind::Cloud, White, {{-3, 11, 30}, {}, 2}},
        {Art::Prop::Kind::Cloud, White, {{6, 13, 34}, {}, 2.4f}},
    };
    Art::AddProps(yard, props);
}

}  // namespace Ddakji
