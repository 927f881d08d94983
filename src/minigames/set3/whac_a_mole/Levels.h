#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace WhacAMole {

/// One board: its holes drawn as rows of characters, far row first, an `o` for each hole with a doll in it.
struct Board {
    std::array<std::string_view, 3> rows;
    int targetHitCount;
    float crossSeconds;  ///< From a doll's rise to her turning cross, if nobody hits her.

    constexpr int DollCount() const {
        int count = 0;
        for (const std::string_view row : rows) {
            for (const char cell : row) count += cell == 'o';
        }
        return count;
    }
};

/// Harder in turn: more holes to watch, and more hits to make before one of them turns cross.
inline constexpr Board Boards[] = {
    {.rows = {".o.", "o.o", ".o."}, .targetHitCount = 8, .crossSeconds = 3.2f},
    {.rows = {"o.o", ".o.", "o.o"}, .targetHitCount = 12, .crossSeconds = 3.4f},
    {.rows = {"ooo", "o.o", "ooo"}, .targetHitCount = 16, .crossSeconds = 4.2f},
};

// Each wave raises one to all but one of the dolls, which takes two.
static_assert(std::ranges::all_of(Boards, [](const Board& board) { return board.DollCount() >= 2; }));

}  // namespace WhacAMole
