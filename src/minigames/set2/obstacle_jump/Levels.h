#pragma once

#include <vector>

namespace ObstacleJump {

/// One level: how the bar turns, and how many sure jumps each rival has before it starts to jump late.
struct Round {
    float speed;              ///< Degrees a second at the start.
    float speedChange;        ///< Degrees a second added at every interval.
    float changeInterval;     ///< Seconds.
    std::vector<int> rivals;  ///< A rival's sure jumps, for each rival round the ring from the player's left.
};

/// The bar starts a third of a turn before the player, so that the player sees rivals jump it first.
inline const Round Rounds[] = {
    {.speed = 55, .speedChange = 5, .changeInterval = 5, .rivals = {1, 3, 2}},
    {.speed = 66, .speedChange = 7, .changeInterval = 4.5f, .rivals = {2, 4, 3, 3}},
    {.speed = 76, .speedChange = 9, .changeInterval = 4, .rivals = {3, 5, 4, 6, 4}},
};

}  // namespace ObstacleJump
