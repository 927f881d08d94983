#pragma once

#include <array>

namespace CandyMatch {

struct Table {
    float seconds;             ///< On the countdown, for every stage together.
    float showSeconds;         ///< How long the cases stay open when a stage is laid out.
    int rows;                  ///< Of four spots on the table.
    std::array<int, 3> pairs;  ///< Of cases in each stage, 0 for none. Three matches end a stage.
};

inline constexpr Table Tables[] = {
    {.seconds = 50, .showSeconds = 1.3f, .rows = 2, .pairs = {3, 4, 0}},
    {.seconds = 70, .showSeconds = 1.0f, .rows = 3, .pairs = {4, 5, 6}},
};

}  // namespace CandyMatch
