/*
 * Builds the shell game's booth from simple shapes: the room, the table, the doorway with its
 * prize, and the key in its two forms. The dark slots on the door and the brass parts under the
 * covers are drawn by the same `AddKeyPiece`, which is why a part matches its slot. Heights are
 * counted from the table's top at y = 0, so the floor lies at a negative `FloorY`. `BuildBooth`
 * hands back the door's animator, the one thing in the room that is driven later.
 */
#include "minigames/set3/shell_game/Booth.h"

#include "art/Props.h"
#include "art/Rewards.h"
#include "minigames/set3/shell_game/LevelManager.h"

namespace MiniGames::ShellGame_Minigame::ShellGameScripts {
namespace {

using namespace Palette;
using namespace Layout;

constexpr float KeyBoardY = 0.55f;  ///< Of the key's middle on the door, over the floor.

constexpr float KeyLength = 1.2f;

// `parts` must be at least 1. With three parts a piece is 0.4 long and the middles fall at -0.4, 0
// and 0.4.
float PieceLength(int parts) { return KeyLength / float(parts); }
/// The middle of piece `part` of a key laid along x, bow on the left.
float PieceX(int part, int parts) { return -KeyLength / 2 + PieceLength(parts) * (float(part) + 0.5f); }

/// A piece of the key about its own middle.
void AddKeyPiece(SceneObject& parent, int part, int parts, const Material& material, float depth) {
    const float span = PieceLength(parts);
    const float x = 0;
    // The first piece is the bow and a short stub of shaft. For three parts the stub runs from x =
    // 0.02 to 0.22, just past the piece's edge at 0.2, so it meets the next piece without a gap.
    if (part == 0) {
        Art::Add(parent, Art::Ring{0.2f, 0.07f}, material, {{x - 0.05f, 0, 0}, {90, 0, 0}});
        Art::Add(parent, Art::Box{{span * 0.5f, 0.1f, depth}, 0.02f}, material, {{x + span * 0.3f, 0, 0}});
        return;
    }
    Art::Add(parent, Art::Box{{span, 0.1f, depth}, 0.02f}, material, {{x, 0, 0}});
    // The last piece carries the two teeth; those between it and the bow carry a ball instead, so
    // the pieces can be told apart.
    if (part == parts - 1) {
        Art::Add(parent, Art::Box{{0.09f, 0.22f, depth}, 0.02f}, material, {{x + span * 0.2f, -0.12f, 0}});
        Art::Add(parent, Art::Box{{0.09f, 0.16f, depth}, 0.02f}, material, {{x - span * 0.15f, -0.09f, 0}});
    } else {
        Art::Add(parent, Art::Ball{0.08f}, material, {{x, 0, 0}});
    }
}

void BuildRoom(SceneObject& booth) {
    // The slab is 0.2 thick and centred 0.1 below `FloorY`, which puts its upper face exactly on
    // the floor's height.
    Art::Add(booth, Art::Box{{16, 0.2f, 16}, 0},
             Material{Lighter(Wood, 0.2f), Pattern::Wood(Lighter(Wood, 0.05f), 0.3f, 0.9f)}.NoShadow(),
             {{0, FloorY - 0.1f, 2}});
    const Material wall{Lighter(Mint, 0.35f), Pattern::Stripes(Lighter(Mint, 0.15f), 0.45f)};
    // The back wall is three boxes around the doorway. Each side is (16 - 1.7) / 2 = 7.15 wide and
    // centred at 4.425, so it runs from the door's edge at 0.85 out to 8. The box above fills the
    // remaining 9 - 2.9 = 6.1 of height. All follow `DoorSize`.
    const float side = (16 - DoorSize.x) / 2;
    for (const float sign : {-1.0f, 1.0f}) {
        Art::Add(booth, Art::Box{{side, 9, 0.3f}, 0}, wall.NoShadow(),
                 {{sign * (DoorSize.x + side) / 2, FloorY + 4.5f, WallZ + 0.15f}});
    }
    Art::Add(booth, Art::Box{{DoorSize.x, 9 - DoorSize.y, 0.3f}, 0}, wall.NoShadow(),
             {{0, FloorY + DoorSize.y + (9 - DoorSize.y) / 2, WallZ + 0.15f}});
    Art::AddBunting(booth, {-6, FloorY + 4.4f, WallZ - 0.3f}, {6, FloorY + 4.4f, WallZ - 0.3f}, 0.6f, 0.5f);
    Art::AddBulbs(booth, {-6, FloorY + 5.3f, WallZ - 0.2f}, {6, FloorY + 5.3f, WallZ - 0.2f}, 16);
    for (const float sign : {-1.0f, 1.0f}) {
        Art::AddBalloons(booth, {Coral, Palette::Sky, Palette::Sun}, {{sign * 3.6f, FloorY, WallZ - 1}});
        Art::AddPole(booth, 4.2f, Coral, {{sign * 2.6f, FloorY, WallZ - 0.5f}});
    }
}

void BuildTable(SceneObject& booth) {
    SceneObject& table = booth.AddChild("Table");
    // Centred half its thickness down, so that its top is at y = 0, where the covers stand. The
    // cloth rises 0.015 above that.
    Art::Add(table, Art::Box{{6.6f, 0.16f, 3.2f}, 0.06f}, Art::Timber(Darker(Wood, 0.1f)), {{0, -0.08f, 0.3f}});
    Art::Add(table, Art::Box{{6.3f, 0.02f, 2.9f}, 0.02f},
             Material{Darker(Grass, 0.35f), Pattern::Gingham(Darker(Grass, 0.45f), 0.35f)}.Gloss(0.1f).NoShadow(),
             {{0, 0.005f, 0.3f}});
    // The skirt fills the space from the floor to the underside of the table's top: 1.1 - 0.16 =
    // 0.94 high, centred at -0.63.
    Art::Add(table, Art::Box{{6.4f, -FloorY - 0.16f, 2.9f}, 0.04f},
             Material{Coral, Pattern::Stripes(Cream, 0.3f)}.NoShadow(), {{0, (FloorY - 0.16f) / 2, 0.3f}});
    Art::AddScallops(table, {-3.1f, -0.24f, -1.32f}, 0.31f, 21, 0.16f, {1, 0.8f, 0.5f}, Material{Cream},
                     Material{Coral});
}

Animator& BuildDoor(SceneObject& booth) {
    SceneObject& doorway = Art::AddDoorway(
        booth,
        {.size = DoorSize,
         .door = Material{Plum, Pattern::Stripes(Lighter(Plum, 0.12f), 0.24f)},
         .view = Material{Lighter(Palette::Sun, 0.4f), Pattern::Gradient(Lighter(Coral, 0.45f), 0, DoorSize.y)}},
        {{0, FloorY, WallZ}});
    // The prize behind the door stands back from it, in the light.
    SceneObject& prize = booth.AddChild("Prize", {{0, FloorY, WallZ + 0.4f}});
    Art::AddChest(prize, "Chest", Plum, Brass, {{0, 0, 0}, {0, 180, 0}, 0.8f});
    // The light behind stands further back than the chest, and wider than the doorway, so no edge of it shows.
    SceneObject& view = doorway.GetChild("View");
    view.SetLocalPosition({0, 0, 1.2f});
    view.SetLocalScale({2.2f, 1.3f, 1});
    SceneObject& door = doorway.GetChild("Door");
    // The door's origin is at its hinge edge on the floor, hence half the width across and 1.1 +
    // 0.55 = 1.65 up. That is the height at which `BuildKeyBoard` puts the key.
    Art::Add(door, Art::Box{{DoorSize.x - 0.3f, 0.75f, 0.04f}, 0.05f}, Cream,
             {{DoorSize.x / 2, -FloorY + KeyBoardY, -0.07f}});
    auto& animator = door.Add<Animator>();
    animator.StartIn(DoorKey::Shut, Clip{}).OnTrigger(DoorKey::Open, Art::DoorSwing(), {.fade = 0});
    return animator;
}

}  // namespace

Material KeyBrass() { return Material{Brass}.Gloss(0.9f); }

Animator& BuildBooth(SceneObject& parent) {
    SceneObject& booth = parent.AddChild("Booth");
    BuildRoom(booth);
    BuildTable(booth);
    return BuildDoor(booth);
}

// Slots are stored in the order of their parts, so `slots[part]` is the place for the piece made
// with the same `part` and `parts`. The board starts hidden.
KeyBoard BuildKeyBoard(SceneObject& parent, int parts) {
    SceneObject& board = parent.AddChild("KeyBoard", {{0, KeyBoardY, WallZ - 0.26f}});
    KeyBoard made{board, {}};
    for (int part = 0; part < parts; ++part) {
        SceneObject& slot = board.AddChild("Slot" + std::to_string(part), {{PieceX(part, parts), 0, 0}});
        AddKeyPiece(slot, part, parts, Material{Lighter(Ink, 0.55f)}.NoShadow(), 0.04f);
        made.slots.push_back(slot);
    }
    board.SetActive(false);
    return made;
}

// The pose goes on the outer object and the 0.9 on an inner one, so the part's own scale stays
// what the pose gave it.
SceneObject& AddKeyPart(SceneObject& parent, int part, int parts, const Pose& pose) {
    SceneObject& piece = parent.AddChild("KeyPart", pose);
    SceneObject& shape = piece.AddChild("Shape", {{}, {}, 0.9f});
    AddKeyPiece(shape, part, parts, KeyBrass(), 0.08f);
    return piece;
}

}  // namespace MiniGames::ShellGame_Minigame::ShellGameScripts
