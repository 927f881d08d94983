#pragma once

namespace DodgeBall {

/// One level: the thrower's stock, how fast the balls fly, how long she waits between throws and how far she wobbles.
struct Court {
    int balls;
    float speed;  ///< A ball reaches its mark in one over this many seconds.
    float shootDelayMin;
    float shootDelayMax;
    float wobble;  ///< Degrees of her wobble to either side, at most.
};

/// A ball needs at least 0.2 s to be seen and about a quarter of a second of leaning to miss.
inline constexpr Court Courts[] = {
    {.balls = 5, .speed = 1.2f, .shootDelayMin = 0.6f, .shootDelayMax = 1.2f, .wobble = 8},
    {.balls = 7, .speed = 1.45f, .shootDelayMin = 0.35f, .shootDelayMax = 0.9f, .wobble = 12},
    {.balls = 9, .speed = 1.7f, .shootDelayMin = 0.2f, .shootDelayMax = 0.7f, .wobble = 16},
};

}  // namespace DodgeBall
