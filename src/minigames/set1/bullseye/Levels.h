#pragma once

#include <vector>

namespace Bullseye {

/// One stall: what a designer would change to make it easier or harder.
struct Stall {
    float startTime;            ///< Seconds to burst the balloon in.
    float moveRate;             ///< Seconds that the target rests between hops.
    float moveTime;             ///< Seconds of a hop.
    float blowUpSize;           ///< Scale that each look of the jet on the target adds to the balloon.
    std::vector<float> points;  ///< Metres across the aim line where the target may rest.
};

/// Harder in turn: the target rests less, hops further and quicker, and the time is shorter.
inline const Stall Stalls[] = {
    {.startTime = 20, .moveRate = 1.3f, .moveTime = 0.5f, .blowUpSize = 0.006f, .points = {-1.4f, 0, 1.4f}},
    {.startTime = 18, .moveRate = 0.9f, .moveTime = 0.45f, .blowUpSize = 0.0055f, .points = {-2, -1, 0, 1, 2}},
    {.startTime = 16,
     .moveRate = 0.6f,
     .moveTime = 0.4f,
     .blowUpSize = 0.005f,
     .points = {-2.2f, -1.1f, 0, 1.1f, 2.2f}},
};

}  // namespace Bullseye
