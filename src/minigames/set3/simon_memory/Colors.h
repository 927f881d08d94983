/*
 * Names the three light colours, whose order also indexes the progress circles' paints and marks.
 */
#pragma once

#include "minigames/common/Game.h"

namespace MiniGames::SimonMemory_Minigame::SimonMemoryScripts {

NAMED_ENUM(MemoryColor, Blue, Green, Yellow)

/// One stage's sequence.
struct ColorMemoryList {
    std::vector<MemoryColor> MemoryColors;
};

}  // namespace MiniGames::SimonMemory_Minigame::SimonMemoryScripts
