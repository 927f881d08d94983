#pragma once

#include "minigames/set3/simon_memory/ColorButton.h"
#include "minigames/set3/simon_memory/StartButton.h"

namespace MiniGames::SimonMemory_Minigame::SimonMemoryScripts {

/// Where the booth's things stand, in the game's space: the console's top, with the buttons on it, faces up at the
/// origin's height `DeskTop`; the doors are in the back wall behind it.
namespace Layout {

inline constexpr float DeskTop = 1;
inline constexpr float ButtonRadius = 0.45f;
inline constexpr float ButtonGap = 1.18f;  ///< From one button's middle to the next.
inline constexpr float ButtonsZ = 0.25f;
inline constexpr float StartZ = -0.85f;
inline constexpr float WallZ = 4.5f;
inline constexpr float DoorWidth = 1.6f;
inline constexpr float DoorHeight = 3.4f;

}  // namespace Layout

/// The mark on each colour's button, which the progress circles show too: a star, a triangle and a ring.
TexturePtr MarkOf(MemoryColor color);
Color PaintOf(MemoryColor color);

/// The three buttons on the console, blue, green and yellow from the left.
std::vector<Ref<ColorButton>> BuildColorButtons(SceneObject& parent);
StartButton& BuildStartButton(SceneObject& parent);

struct Doors {
    Ref<SceneObject> left;
    Ref<SceneObject> right;
};
/// The booth: its floor, the console, the back wall and its two doors, with the prize behind them.
Doors BuildBooth(SceneObject& parent);

}  // namespace MiniGames::SimonMemory_Minigame::SimonMemoryScripts
