#pragma once

#include <vector>

namespace CanKnockdown {

/// A pyramid of cans on the stand.
struct Pile {
    float x;                ///< Metres across the stand, of its middle.
    std::vector<int> rows;  ///< Cans in each row, from the stand up; each row sits on the gaps of the one below.
};

/// One stand of cans: what a designer would change to make it easier or harder.
struct Stack {
    std::vector<Pile> piles;
    int howManyBalls;
    float standHalfWidth;  ///< Metres.
};

/// Harder in turn: more cans, in more piles, with fewer balls to spare.
inline const Stack Stacks[] = {
    {.piles = {{0, {3, 2, 1}}}, .howManyBalls = 5, .standHalfWidth = 0.9f},
    {.piles = {{-0.55f, {3, 2, 1}}, {0.75f, {2, 1}}}, .howManyBalls = 5, .standHalfWidth = 1.3f},
    {.piles = {{-1.25f, {2, 1}}, {0, {4, 3, 2, 1}}, {1.25f, {2, 1}}}, .howManyBalls = 6, .standHalfWidth = 1.7f},
};

}  // namespace CanKnockdown
