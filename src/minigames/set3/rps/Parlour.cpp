/*
 * Builds the scenery round the match from simple solids, in two parts: the room and the table. The
 * table's top is at about height 0, so the floor lies below it at `Floor`, and things on the back
 * wall are set out from `Wall` towards smaller z. Shelves, picture, lamp and plants are child
 * objects, so their parts are placed relative to each. Boxes and cylinders are placed by their
 * centres, hence the half heights in the sums.
 */
#include "minigames/set3/rps/Parlour.h"

#include "art/Parts.h"
#include "art/Props.h"

namespace RockPaperScissors {
namespace {

using namespace Palette;

constexpr float Floor = -3.2f;
constexpr float Wall = 10;  ///< Of the back wall, along z.

void BuildRoom(SceneObject& room) {
    // Centred half the 0.2 thickness below `Floor`, so the boards' upper face is exactly at
    // `Floor`.
    Art::Add(room, Art::Box{{40, 0.2f, 30}, 0}, Material{Lighter(Wood, 0.1f), Pattern::Wood(Wood, 0.3f, 1.2f)}.Matte(),
             {{0, Floor - 0.1f, 5}});
    // The rug is 0.05 thick, so it sinks 0.005 into the boards and its top stands 0.045 above
    // them, which keeps the two faces from coinciding.
    Art::Add(room, Art::Box{{9, 0.05f, 7}, 0.02f},
             Material{Coral, Pattern::Checks(Lighter(Coral, 0.35f), 0.9f)}.Matte(), {{0, Floor + 0.02f, 3}});
    Art::Add(room, Art::Box{{40, 22, 0.4f}, 0},
             Material{Lighter(Palette::Sun, 0.55f), Pattern::Stripes(Lighter(Coral, 0.55f), 0.6f)}.Matte().NoShadow(),
             {{0, Floor + 11, Wall}});
    Art::Add(room, Art::Box{{40, 3.2f, 0.6f}, 0.05f}, Material{Plum, Pattern::Wood(Darker(Plum, 0.2f), 0.3f, 1.4f)},
             {{0, Floor + 1.6f, Wall - 0.3f}});
    // The rail spans 3.15 to 3.45 above the floor, covering the panelling's top edge at 3.2, and
    // stands 0.15 further out than the panelling.
    Art::Add(room, Art::Box{{40, 0.3f, 0.8f}, 0.1f}, Brass, {{0, Floor + 3.3f, Wall - 0.35f}});
    Art::AddBunting(room, {-8, 9.2f, Wall - 0.6f}, {8, 9.2f, Wall - 0.6f}, 1.2f, 0.8f);
}

void BuildShelf(SceneObject& room, float x) {
    SceneObject& shelf = room.AddChild("Shelf", {{x, 0, Wall - 0.9f}});
    for (const float y : {2.2f, 4.4f})
        Art::Add(shelf, Art::Box{{4.4f, 0.22f, 1.1f}, 0.06f}, Darker(Wood, 0.1f), {{0, y, 0}});
    Art::Add(shelf, Art::Ball{0.45f}, Material{Coral, Pattern::Stripes(Cream, 0.25f)}, {{-1.3f, 2.75f, 0}});
    Art::Add(shelf, Art::Box{{0.7f, 0.7f, 0.7f}, 0.1f}, Blue, {{0, 2.66f, 0}, {0, 20, 0}});
    // Rests on the blue box, whose top is at 2.66 + 0.35 = 3.01; this one's bottom is at 3.28 -
    // 0.275 = 3.005.
    Art::Add(shelf, Art::Box{{0.55f, 0.55f, 0.55f}, 0.1f}, Palette::Sun, {{0.05f, 3.28f, 0}, {0, -15, 0}});
    Art::Add(shelf, Art::Cylinder{0.35f, 0.9f, 0.08f}, Mint, {{1.35f, 2.76f, 0}});
    Art::Add(shelf, Art::Cone{0.4f, 0.9f}, Material{Plum, Pattern::Stripes(Cream, 0.2f, Axis::Up)}, {{-1.1f, 4.5f, 0}});
    Art::Add(shelf, Art::Ball{0.38f}, Palette::Sky, {{0.3f, 4.9f, 0}});
    Art::Add(shelf, Art::Box{{0.9f, 0.25f, 0.6f}, 0.05f}, Coral, {{1.4f, 4.64f, 0}});
}

void BuildPicture(SceneObject& room, Vec3 at) {
    SceneObject& frame = room.AddChild("Picture", {at});
    Art::Add(frame, Art::Box{{2.6f, 2, 0.2f}, 0.08f}, Brass);
    // Its front is 0.13 out from the middle against the frame's 0.1, so the sky shows in front of
    // the brass.
    Art::Add(frame, Art::Box{{2.1f, 1.5f, 0.1f}, 0.02f},
             Material{Palette::Sky, Pattern::Gradient(Lighter(Palette::Sky, 0.6f), -0.7f, 0.7f)}, {{0, 0, -0.08f}});
    Art::Add(frame, Art::Dome{0.6f}, Grass, {{-0.3f, -0.72f, -0.14f}, {-90, 0, 0}, {1.4f, 0.6f, 0.4f}});
    Art::Add(frame, Art::Ball{0.22f}, Palette::Sun, {{0.6f, 0.35f, -0.14f}, {}, {1, 1, 0.3f}});
}

void BuildLamp(SceneObject& room) {
    SceneObject& lamp = room.AddChild("Lamp", {{0, 8.2f, 2.4f}});
    Art::AddRod(lamp, {0, 0.4f, 0}, {0, 6, 0}, 0.04f, Material{Ink}.NoShadow());
    Art::Add(lamp, Art::Cone{1.1f, 0.9f}, Material{Mint, Pattern::Stripes(Cream, 0.3f, Axis::Up)}.NoShadow(),
             {{0, -0.45f, 0}});
    Art::Add(lamp, Art::Ball{0.3f}, Material{Lighter(Palette::Sun, 0.5f)}.Glow(1).NoShadow(), {{0, -0.5f, 0}});
    // The clip turns the lamp object itself, so rod, shade and bulb swing together about its
    // origin.
    Art::Animate(lamp, Clip{}.Roll(Curve::Swing(-1.5f, 1.5f, 4)).Loop());
}

void BuildPlant(SceneObject& room, Vec3 at) {
    SceneObject& plant = room.AddChild("Plant", {at});
    Art::Add(plant, Art::Cylinder{0.75f, 1.4f, 0.1f}, Material{Coral, Pattern::Band(Cream, 0.6f, 0.75f)},
             {{0, 0.7f, 0}});
    Art::AddBush(plant, Darker(Grass, 0.1f), {{0, 1.3f, 0}, {}, 1.4f});
}

}  // namespace

void BuildParlour(SceneObject& root) {
    SceneObject& room = root.AddChild("Parlour");
    BuildRoom(room);
    BuildShelf(room, -5.2f);
    BuildShelf(room, 5.2f);
    // 0.3 is half the wall's 0.4 plus half the frame's 0.2, so the frame's back lies flat on the
    // wall's face.
    BuildPicture(room, {0, 5.6f, Wall - 0.3f});
    BuildLamp(room);
    BuildPlant(room, {-6.5f, Floor, 6.5f});
    BuildPlant(room, {6.8f, Floor, 6.2f});
}

void BuildTable(SceneObject& parent, Color felt) {
    SceneObject& table = parent.AddChild("Table");
    Art::Add(table, Art::Box{{7.4f, 0.5f, 7.8f}, 0.22f}, Art::Timber(Darker(Wood, 0.15f), 0.25f, 1.8f).Gloss(0.4f),
             {{0, -0.3f, 1.2f}});
    Art::Add(table, Art::Box{{6.6f, 0.1f, 7}, 0.05f}, Material{felt}.Matte(), {{0, -0.03f, 1.2f}});
    for (const float x : {-3.2f, 3.2f}) {
        Art::Add(table, Art::Cylinder{0.22f, 2.8f, 0.05f}, Darker(Wood, 0.3f), {{x, Floor / 2 - 0.4f, -2.2f}});
    }
    // Chips and cards on the corners, as a games table has.
    const Color chips[] = {Coral, Blue, Cream, Palette::Sun};
    for (int i = 0; i < 4; ++i) {
        // Chips step by 0.1 for a thickness of 0.09, so neighbours never share a face; the other
        // stack has the colours in reverse.
        Art::Add(table, Art::Cylinder{0.26f, 0.09f, 0.02f}, Material{chips[i]}.NoShadow(),
                 {{-2.6f, 0.05f + 0.1f * float(i), 3.9f}});
        Art::Add(table, Art::Cylinder{0.26f, 0.09f, 0.02f}, Material{chips[3 - i]}.NoShadow(),
                 {{2.7f, 0.05f + 0.1f * float(i), 4.2f}});
    }
    Art::Add(table, Art::Box{{0.7f, 0.03f, 1}, 0.02f}, Material{Cream, Pattern::Band(Coral, 0.4f, 0.6f)},
             {{2.5f, 0.03f, -1.6f}, {0, 25, 0}});
    Art::Add(table, Art::Box{{0.7f, 0.03f, 1}, 0.02f}, Material{Cream, Pattern::Band(Blue, 0.4f, 0.6f)},
             {{-2.6f, 0.03f, 0.6f}, {0, -15, 0}});
}

}  // namespace RockPaperScissors
