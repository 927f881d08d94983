/*
 * Builds the still scenery round the duel out of simple shapes, all under one "Kitchen" object,
 * and seats the rival in it. Each helper adds one piece of furniture in its own local space, with
 * offsets worked out so that parts rest on or stand just proud of each other. Apart from the
 * rival, the clock's hand is the one piece given a movement here, and it runs by itself. The rival
 * is handed back to the caller, which gives it its moods.
 */
#include "minigames/set3/red_hands/Kitchen.h"

#include "art/PegMoves.h"
#include "art/Props.h"

namespace RedHands {
namespace {

using namespace Palette;

// Heights count from the top of the tablecloth at 0, so whatever stands lower than the table is
// negative.
constexpr float Floor = -3.2f;
// Depth of the wall's middle. What hangs on the wall is placed by taking a little off this, as a
// smaller z is nearer to the camera.
constexpr float BackWall = 12;
/// Of the counter along the wall: the camera sees the wall from here to just under the hearts at the top.
constexpr float CounterTop = -1.7f;
/// The window's middle, between the counter and the top of what shows beneath the hearts.
constexpr float WindowHeight = -0.35f;

void BuildTable(SceneObject& kitchen) {
    Art::Add(kitchen, Art::Box{{11, 0.5f, 9.5f}, 0.15f}, Art::Timber(Wood, 0.22f, 1.4f).Gloss(0.25f),
             {{0, -0.3f, 0.4f}});
    // The wood is 0.5 thick about -0.3, so its top is at -0.05. The cloth spans -0.06 to 0: it
    // dips into the wood, which leaves no gap, and brings the surface to exactly 0, the height
    // that the hands are laid out against.
    Art::Add(kitchen, Art::Box{{9.2f, 0.06f, 8.2f}, 0.03f},
             Material{Cream, Pattern::Gingham(Lighter(Coral, 0.1f), 0.5f)}.Gloss(0.15f), {{0, -0.03f, 0.4f}});
    // A cup and a plate of biscuits at the far corners, out of the hands' way.
    SceneObject& cup = kitchen.AddChild("Cup", {{3.7f, 0, 3.9f}});
    Art::Add(cup, Art::Cylinder{0.42f, 0.8f, 0.08f}, Material{Blue, Pattern::Stripes(Cream, 0.12f, Axis::Up)},
             {{0, 0.4f, 0}});
    Art::Add(cup, Art::Ring{0.24f, 0.07f}, Blue, {{0.45f, 0.45f, 0}, {90, 0, 0}});
    SceneObject& plate = kitchen.AddChild("Plate", {{-3.8f, 0, 4.1f}});
    Art::Add(plate, Art::Cylinder{0.9f, 0.1f, 0.04f}, Cream, {{0, 0.05f, 0}});
    for (int i = 0; i < 4; ++i) {
        // The angle is in radians, and 1.7 is a little over a quarter turn, so the four biscuits
        // lie at 0, 1.7, 3.4 and 5.1 of a full 6.28 and spread round the plate.
        const float a = float(i) * 1.7f;
        // Each biscuit lies 0.06 above the one before, less than its thickness of 0.1, so they
        // lean on each other as a heap and don't float.
        Art::Add(plate, Art::Cylinder{0.3f, 0.1f, 0.04f},
                 Material{Lighter(Wood, 0.1f), Pattern::Dots(Darker(Wood, 0.45f), 0.18f, 0.04f)},
                 {{0.4f * std::cos(a), 0.14f + 0.06f * float(i), 0.4f * std::sin(a)}, {8, 0, 6}});
    }
}

void BuildWall(SceneObject& kitchen) {
    Art::Add(kitchen, Art::Sheet{{70, 40}}, Material{Lighter(Wood, 0.25f), Pattern::Wood(Wood, 0.6f, 2)}.Matte(),
             {{0, Floor, 10}});
    // The wall is 30 high and centred 15 above the floor, so its foot stands at the floor's height
    // whatever that is.
    Art::Add(kitchen, Art::Box{{40, 30, 0.3f}, 0},
             Material{Lighter(Mint, 0.55f), Pattern::Checks(Cream, 0.8f)}.Matte().NoShadow(),
             {{0, Floor + 15, BackWall}});
    // A low counter along the wall, so that the wall and its window show over the rival's shoulders.
    Art::Add(kitchen, Art::Box{{40, CounterTop - Floor, 1.6f}, 0.12f},
             Material{Lighter(Palette::Sky, 0.2f)}.Gloss(0.2f), {{0, (Floor + CounterTop) / 2, BackWall - 0.8f}});
    // The worktop is 0.3 thick and centred 0.15 above the counter, so it rests on it. Its front
    // edge is at 10.15 and the counter's at 10.4, which gives an overhang of 0.25.
    Art::Add(kitchen, Art::Box{{40.4f, 0.3f, 1.9f}, 0.1f}, Material{Cream}.Gloss(0.4f),
             {{0, CounterTop + 0.15f, BackWall - 0.9f}});
}

void BuildWindow(SceneObject& kitchen) {
    // The wall's face is at 11.85 and this origin at 11.8, so the frame is partly sunk into the
    // wall. Inside the window a more negative z stands further out into the room.
    SceneObject& window = kitchen.AddChild("Window", {{0, WindowHeight, BackWall - 0.2f}});
    Art::Add(window, Art::Box{{6.4f, 2.3f, 0.2f}, 0.1f}, Cream);
    // The pane's face is at -0.13 and the frame's at -0.1, so the sky shows in front of the solid
    // board that serves as the frame.
    Art::Add(window, Art::Box{{6.0f, 1.9f, 0.1f}, 0.05f},
             Material{Lighter(Palette::Sky, 0.25f), Pattern::Gradient(Lighter(Palette::Sky, 0.6f), 0.9f, -0.9f)}
                 .Matte()
                 .NoShadow(),
             {{0, 0, -0.08f}});
    // A hill and a cloud outside.
    Art::Add(window, Art::Dome{1.6f}, Material{Grass}.Matte().NoShadow(),
             {{-1.6f, -0.95f, -0.04f}, {}, {1.4f, 0.6f, 0.05f}});
    Art::Add(window, Art::Dome{1.4f}, Material{Lighter(Grass, 0.15f)}.Matte().NoShadow(),
             {{1.9f, -0.95f, -0.05f}, {}, {1.3f, 0.5f, 0.05f}});
    // The factor mirrors both the place and the tilt, so one set of numbers gives the left and the
    // right bar and curtain.
    for (const float side : {-1.0f, 1.0f}) {
        Art::Add(window, Art::Box{{0.16f, 1.9f, 0.16f}, 0.04f}, Cream, {{side * 1.5f, 0, -0.15f}});
        Art::Add(window, Art::Capsule{0.55f, 2.6f}, Material{Cream, Pattern::Gingham(Coral, 0.35f)}.Gloss(0.1f),
                 {{side * 3.4f, -0.1f, -0.35f}, {0, 0, side * 4}, {1, 1, 0.45f}});
    }
    Art::Add(window, Art::Box{{6.0f, 0.16f, 0.16f}, 0.04f}, Cream, {{0, 0, -0.15f}});
    Art::Add(window, Art::Box{{7.6f, 0.3f, 0.5f}, 0.12f}, Coral, {{0, 1.25f, -0.3f}});
    Art::Add(window, Art::Box{{7.2f, 0.2f, 0.7f}, 0.08f}, Cream, {{0, -1.2f, -0.35f}});
    // Thirteen scallops 0.6 apart run from -3.6 to 3.6, so a change to the count or the step needs
    // a new start to keep the row centred.
    Art::AddScallops(window, {-3.6f, 1.1f, -0.45f}, 0.6f, 13, 0.22f, {1, 0.7f, 0.5f}, Material{Coral}, Material{Cream});
}

void BuildShelf(SceneObject& kitchen, float x) {
    // The board is 0.9 deep, so its back reaches 11.95, just inside the wall, and no gap shows
    // behind it.
    SceneObject& shelf = kitchen.AddChild("Shelf", {{x, -0.9f, BackWall - 0.5f}});
    Art::Add(shelf, Art::Box{{3.6f, 0.2f, 0.9f}, 0.06f}, Art::Timber(Wood, 0.2f));
    const Color jars[] = {Coral, Palette::Sun, Mint, Plum};
    for (int i = 0; i < 4; ++i) {
        // The jars stand at -1.3, -0.43, 0.44 and 1.31, evenly about the middle of a board that
        // ends at 1.8 on either side.
        const float jx = -1.3f + 0.87f * float(i);
        const float height = 0.7f + 0.2f * float(i % 2);
        // The 0.1 is half the board's thickness, so a jar of either height stands on the wood.
        Art::Add(shelf, Art::Cylinder{0.3f, height, 0.12f}, Material{Lighter(jars[i], 0.35f)}.Gloss(0.6f),
                 {{jx, 0.1f + height / 2, 0}});
        // The lid is 0.14 thick, and half of that on top of the 0.1 puts its underside exactly on
        // the jar's rim.
        Art::Add(shelf, Art::Cylinder{0.32f, 0.14f, 0.05f}, jars[i], {{jx, 0.17f + height, 0}});
    }
}

void BuildClock(SceneObject& kitchen) {
    // Pitched by 90 degrees, the flat cylinder turns its face to the room, and the clock's own
    // negative y points at the camera.
    SceneObject& clock = kitchen.AddChild("WallClock", {{-5.6f, -0.1f, BackWall - 0.3f}, {90, 0, 0}, 0.8f});
    Art::Add(clock, Art::Cylinder{1.0f, 0.2f, 0.06f}, Cream);
    Art::Add(clock, Art::Ring{1.0f, 0.12f}, Coral);
    SceneObject& hand = clock.AddChild("Hand", {{0, -0.14f, 0}});
    // The bar reaches from about -0.06 to 0.7 along z, so it turns about a point near one end, as
    // a clock's hand does.
    Art::Add(hand, Art::Box{{0.08f, 0.04f, 0.75f}, 0.02f}, Ink, {{0, 0, 0.32f}});
    // Yaw turns about the clock's own axis, since the parent is already pitched. A full 360 ends
    // where 0 begins, so the loop shows no jump.
    Art::Animate(hand, Clip{}.Yaw({{0, 0}, {6, 360}}).Loop());
}

void BuildLamp(SceneObject& kitchen) {
    SceneObject& lamp = kitchen.AddChild("Lamp", {{0, 11.5f, 5.5f}});
    Art::Add(lamp, Art::Cylinder{0.04f, 3.0f, 0}, Ink, {{0, 1.5f, 0}});
    Art::Add(lamp, Art::Dome{1.1f}, Material{Palette::Sun}.Gloss(0.5f), {{0, -0.2f, 0}, {}, {1, 0.75f, 1}});
    Art::Add(lamp, Art::Ball{0.35f}, Material{Cream}.NoShadow(), {{0, -0.25f, 0}});
}

Art::Peg& BuildRival(SceneObject& kitchen) {
    // Seated behind the table: the gloves' sleeves are its arms.
    Art::Peg& rival = Art::AddPeg(kitchen, "Rival", Art::PegLook::Rival(2), {{0, -2.9f, 5.6f}, {0, 180, 0}, 2.5f});
    for (const char* arm : {"ArmL", "ArmR"}) {
        // A look without one of these arms is passed over, as the part is looked up by name and
        // tested before use.
        if (SceneObject* part = rival.Object().FindChild(arm)) part->SetActive(false);
    }
    rival.GetAnimator().SetTrigger(Art::PegKey::Idle);
    // Its chair's back shows over its shoulders.
    Art::Add(kitchen, Art::Box{{3.6f, 4.2f, 0.35f}, 0.2f}, Art::Timber(Darker(Wood, 0.1f), 0.2f), {{0, 0.6f, 7.3f}});
    return rival;
}

}  // namespace

Art::Peg& BuildKitchen(SceneObject& root) {
    SceneObject& kitchen = root.AddChild("Kitchen");
    BuildTable(kitchen);
    BuildWall(kitchen);
    BuildWindow(kitchen);
    BuildShelf(kitchen, 5.9f);
    BuildClock(kitchen);
    BuildLamp(kitchen);
    return BuildRival(kitchen);
}

}  // namespace RedHands
