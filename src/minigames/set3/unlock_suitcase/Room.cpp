/*
 * Builds the fixed scenery of the room out of simple shapes and returns the animator of the door,
 * the one part here that the game drives. What stands at the back wall is placed from WallZ, so it
 * moves along with DoorAt.z. The door's End clip raises DoorComplete, the last cue in the chain
 * that leads to the win.
 */
#include "minigames/set3/unlock_suitcase/Room.h"

#include "art/Props.h"
#include "minigames/set3/unlock_suitcase/EnvironmentAnims.h"
#include "minigames/set3/unlock_suitcase/Trunk.h"

namespace UnlockSuitcase {
namespace {

using namespace Palette;
using namespace Layout;

constexpr float WallZ = DoorAt.z;
constexpr float WallHeight = 7.5f;
constexpr Vec2 DoorSize{1.2f, 2.3f};

// The floor is 0.2 thick and centred at -0.1, so its top lies at y = 0. The back wall is centred
// 0.1 behind WallZ for the same reason: its near face falls exactly on WallZ.
void BuildWalls(SceneObject& room) {
    Art::Add(room, Art::Box{{16, 0.2f, 14}, 0}, Material{Art::Timber(Lighter(Wood, 0.1f), 0.2f, 0.6f)}.NoShadow(),
             {{0, -0.1f, 0}});
    const Material paper{Lighter(Palette::Sun, 0.55f), Pattern::Stripes(Lighter(Coral, 0.45f), 0.35f)};
    Art::Add(room, Art::Box{{16, WallHeight, 0.2f}, 0}, paper.Gloss(0.1f).NoShadow(),
             {{0, WallHeight / 2, WallZ + 0.1f}});
    Art::Add(room, Art::Box{{16, 0.5f, 0.3f}, 0.04f}, Art::Timber(Darker(Wood, 0.2f)), {{0, 0.25f, WallZ - 0.02f}});
    Art::Add(room, Art::Box{{16, 0.25f, 0.3f}, 0.04f}, Art::Timber(Darker(Wood, 0.2f)), {{0, 3.4f, WallZ - 0.02f}});
    for (const float x : {-5.5f, 5.5f}) {
        Art::Add(room, Art::Box{{0.2f, WallHeight, 14}, 0}, paper.Gloss(0.1f).NoShadow(),
                 {{x, WallHeight / 2, -2}, {0, x < 0 ? 8.0f : -8.0f, 0}});
    }
    Art::AddBunting(room, {-5, 3.9f, WallZ - 0.2f}, {5, 3.9f, WallZ - 0.2f}, 0.5f, 0.45f);
    Art::AddBulbs(room, {-5, 4.9f, WallZ - 0.15f}, {5, 4.9f, WallZ - 0.15f}, 14);
}

/// Shelves of other travellers' luggage on the back wall, to the left of the door.
void BuildShelves(SceneObject& room) {
    const Material plank = Art::Timber(Darker(Wood, 0.1f));
    const Color cases[] = {Coral, Blue, Mint, Palette::Sun, Plum, Palette::Sky};
    for (int row = 0; row < 2; ++row) {
        const float y = 1.4f + 1.2f * float(row);
        Art::Add(room, Art::Box{{3.4f, 0.08f, 0.6f}, 0.02f}, plank, {{-2.6f, y, WallZ - 0.3f}});
        // The left edge of the next case. Widths of 0.55 and 0.65 alternate with gaps of 0.12, so
        // four cases run from -4.1 to -1.34, inside the plank's -4.3 to -0.9.
        float x = -4.1f;
        for (int i = 0; i < 4; ++i) {
            // The upper row starts three colours on and wraps round: its indices are 3, 4, 5 and 0
            // against 0 to 3 below, so no case stands over one of its own colour.
            const Color color = cases[std::size_t(row * 3 + i) % std::size(cases)];
            const Vec3 size{0.55f + 0.1f * float(i % 2), 0.45f + 0.15f * float((i + row) % 3), 0.45f};
            // The plank is 0.08 thick, so y + 0.04 is its top; adding half the case's height
            // stands the case on it.
            Art::Add(room, Art::Box{size, 0.06f}, Material{color, Pattern::Band(Brass, 0.35f, 0.45f)},
                     {{x + size.x / 2, y + 0.04f + size.y / 2, WallZ - 0.3f}});
            Art::Add(room, Art::Ring{0.08f, 0.02f}, Darker(color, 0.4f),
                     {{x + size.x / 2, y + 0.06f + size.y, WallZ - 0.3f}, {0, 0, 90}});
            x += size.x + 0.12f;
        }
    }
    // A clock over the shelves.
    SceneObject& clock = room.AddChild("Clock", {{-2.6f, 4.3f, WallZ - 0.12f}});
    Art::Add(clock, Art::Cylinder{0.42f, 0.08f}, Cream, {{}, {90, 0, 0}});
    Art::Add(clock, Art::Ring{0.42f, 0.05f}, Brass, {{}, {90, 0, 0}});
    SceneObject& hands = clock.AddChild("Hands", {{0, 0, -0.06f}});
    Art::Add(hands, Art::Box{{0.04f, 0.3f, 0.02f}, 0.01f}, Ink, {{0, 0.13f, 0}});
    Art::Add(hands, Art::Box{{0.22f, 0.04f, 0.02f}, 0.01f}, Ink, {{0.09f, 0, 0}});
    // A full turn ends where it began, so the loop shows no jump. Both hands hang on one object
    // and turn as one.
    Art::Animate(hands, Clip{}.Roll({{0, 0}, {60, -360}}).Loop());
}

void BuildCounter(SceneObject& room) {
    Art::Add(room, Art::Box{{3.6f, CounterTop, 1.9f}, 0.05f}, Art::Timber(Wood, 0.25f, 0.45f),
             {{0, CounterTop / 2, 0.1f}});
    // The slab's centre lies half its thickness below CounterTop, so its upper face is at that
    // height.
    Art::Add(room, Art::Box{{3.8f, 0.08f, 2.0f}, 0.03f}, Art::Timber(Darker(Wood, 0.15f)),
             {{0, CounterTop - 0.04f, 0.1f}});
    Art::Add(room, Art::Box{{3.5f, 0.12f, 0.04f}, 0.02f}, Coral, {{0, CounterTop - 0.25f, -0.86f}});
}

Animator& BuildDoor(SceneObject& room) {
    SceneObject& doorway = Art::AddDoorway(room, {.size = DoorSize}, {{DoorAt.x, 0, WallZ}});
    // The fair outside, seen once the door opens.
    SceneObject& view = doorway.GetChild("View");
    Art::Add(view, Art::Dome{0.5f}, Material{Lighter(Grass, 0.1f)}.Glow(0.7f).NoShadow(),
             {{-0.25f, 0, -0.02f}, {}, Vec3{1, 0.8f, 0.05f}});
    Art::Add(view, Art::Dome{0.45f}, Material{Lighter(Mint, 0.1f)}.Glow(0.7f).NoShadow(),
             {{0.35f, 0, -0.025f}, {}, Vec3{1, 0.7f, 0.05f}});
    SceneObject& door = doorway.GetChild("Door");
    auto& animator = door.Add<Animator>();
    // The detector has to sit on the animator's own object, because BuildLevel looks it up there.
    // The fade of 0 starts the swing at once, and the cue at its end is what the win waits for.
    animator.StartIn(EnvironmentKey::Shut, Clip{})
        .OnTrigger(EnvironmentKey::End, Art::DoorSwing().At(1.0f, NameOf(EnvironmentCue::DoorComplete)), {.fade = 0});
    door.Add<AnimEventTriggerDetector>();
    return animator;
}

}  // namespace

Animator& BuildRoom(SceneObject& root) {
    SceneObject& room = root.AddChild("Room");
    BuildWalls(room);
    BuildShelves(room);
    BuildCounter(room);
    return BuildDoor(room);
}

}  // namespace UnlockSuitcase
