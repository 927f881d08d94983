#pragma once

namespace ObjectStackTower {

/// A table with a stack standing on it, and the cans to drop onto its top.
struct Stall {
    float stackX;        ///< Where the stack stands, between the carrier's ends at -7 and 7.
    int stackHeight;     ///< Cans already stacked; the top one is the one to land on.
    int cans;            ///< Cans to drop.
    float sweepSeconds;  ///< From one end to the other.
};

inline constexpr Stall Stalls[] = {
    {.stackX = 3.5f, .stackHeight = 1, .cans = 5, .sweepSeconds = 2.8f},
    {.stackX = -2.5f, .stackHeight = 2, .cans = 4, .sweepSeconds = 2.1f},
    {.stackX = 0.5f, .stackHeight = 3, .cans = 3, .sweepSeconds = 1.6f},
};

}  // namespace ObjectStackTower
