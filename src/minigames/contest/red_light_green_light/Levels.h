#pragma once

namespace RedLightGreenLight {

struct Race {
    float length;  ///< The player covers 10 a second, and about 30 in one green light.
    int rivals;
    int reckless;  ///< How many of the rivals never stop.
};

inline constexpr Race Races[] = {
    {.length = 72, .rivals = 15, .reckless = 3},
    {.length = 100, .rivals = 16, .reckless = 4},
    {.length = 130, .rivals = 18, .reckless = 5},
};

}  // namespace RedLightGreenLight
