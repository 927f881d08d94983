#pragma once

#include "minigames/common/Game.h"

namespace MiniGames::ShellGame_Minigame::ShellGameScripts {

/// Where the booth's things stand: the table's top is at the origin's height, the covers in a row along x on it;
/// the door is in the back wall.
namespace Layout {

inline constexpr float CoverRadius = 0.42f;
inline constexpr float CoverHeight = 0.95f;
inline constexpr float FloorY = -1.1f;
inline constexpr float WallZ = 4.5f;
inline constexpr Vec2 DoorSize{1.7f, 2.9f};

}  // namespace Layout

/// The booth: its floor, its walls, the table, and the door in the back wall, whose animator swings it open on
/// `Open` onto a prize.
Animator& BuildBooth(SceneObject& parent);

/// The key drawn on the door in `parts` pieces, bow first: each piece's place, dark until its part fills it.
struct KeyBoard {
    Ref<SceneObject> board;
    std::vector<Ref<SceneObject>> slots;
};
KeyBoard BuildKeyBoard(SceneObject& parent, int parts);
/// The part of the key that fills slot `part` of `parts`, as it lies under a cover.
SceneObject& AddKeyPart(SceneObject& parent, int part, int parts, const Pose& pose);
/// The brass of a key part.
Material KeyBrass();

}  // namespace MiniGames::ShellGame_Minigame::ShellGameScripts
