#pragma once

#include "minigames/common/Shuffle.h"
#include "minigames/set3/shell_game/Covers.h"

namespace MiniGames::ShellGame_Minigame::ShellGameScripts {

/// A table: what each cover holds, from the left, how many key parts win, and the shuffles, each a list of swaps of
/// two places. `Shuffle1` is not listed: it undoes `Shuffle2` and `Shuffle3`, so the shuffles can follow one another
/// round and round.
struct ShellLevel {
    std::vector<HoldType> covers;
    int keyCount;
    float gap;           ///< From one cover's middle to the next.
    float reachSeconds;  ///< For the hands to reach the next two covers.
    float swapSeconds;   ///< For two covers to change places.
    std::vector<CupSwap> start, second, third;
};

inline const ShellLevel Levels[] = {
    {.covers = {HoldType::KeyPart, HoldType::Doll, HoldType::KeyPart},
     .keyCount = 2,
     .gap = 1.45f,
     .reachSeconds = 0.3f,
     .swapSeconds = 0.8f,
     .start = {{0, 1}, {1, 2}, {0, 2}},
     .second = {{0, 2}, {0, 1}},
     .third = {{1, 2}, {0, 1}, {1, 2}}},
    {.covers = {HoldType::KeyPart, HoldType::None, HoldType::Doll, HoldType::KeyPart},
     .keyCount = 2,
     .gap = 1.25f,
     .reachSeconds = 0.22f,
     .swapSeconds = 0.6f,
     .start = {{0, 3}, {1, 2}, {0, 1}, {2, 3}},
     .second = {{1, 3}, {0, 2}, {2, 3}},
     .third = {{0, 1}, {1, 3}, {0, 2}, {1, 2}}},
    {.covers = {HoldType::KeyPart, HoldType::None, HoldType::Doll, HoldType::KeyPart, HoldType::KeyPart},
     .keyCount = 3,
     .gap = 1.05f,
     .reachSeconds = 0.18f,
     .swapSeconds = 0.5f,
     .start = {{0, 4}, {1, 3}, {2, 4}, {0, 1}, {3, 4}},
     .second = {{0, 2}, {1, 4}, {2, 3}, {0, 3}},
     .third = {{1, 2}, {3, 4}, {0, 4}, {1, 3}, {2, 4}}},
};

}  // namespace MiniGames::ShellGame_Minigame::ShellGameScripts
