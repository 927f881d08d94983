#pragma once

#include <string_view>

namespace SimonSays {

/// One row: the colours of its cells from left to right, the safe one, and how long it stays shut. Letters: W white,
/// R red, G green, B blue, P purple, K pink, O orange, Y yellow.
struct Row {
    std::string_view cells;
    char safe;
    float seconds;
};

struct Course {
    Row rows[6];
    int rowCount;
    int runners;
};

inline constexpr Course Courses[] = {
    {.rows = {{"RGBY", 'G', 5}, {"BYRG", 'B', 4.5f}, {"YRGB", 'Y', 4}, {"GBYR", 'R', 4}, {"PRBO", 'O', 3.5f}},
     .rowCount = 5,
     .runners = 5},
};

}  // namespace SimonSays
