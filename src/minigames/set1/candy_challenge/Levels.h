#pragma once

namespace CandyChallenge {

enum class Stamp { Heart, Flower, Gem, Crown };

struct CandyLevel {
    Stamp stamp;
    int pieces;          ///< Broken off one by one around the shape.
    float traced;        ///< The part of the outline's groove that must be scratched.
    float follow;        ///< The needle's lag behind the finger: lower follows closer (the smoothing's sensitivity).
    float reach;         ///< How far from the line, in units, the needle still counts as on it.
    float speedFactor;   ///< Seconds taken off each swing of the bar at every stop.
    int easiestColours;  ///< The gradient that the bar starts with.
};

inline constexpr CandyLevel Candies[] = {
    {.stamp = Stamp::Heart,
     .pieces = 4,
     .traced = 0.45f,
     .follow = 3,
     .reach = 0.1f,
     .speedFactor = 0.1f,
     .easiestColours = 0},
    {.stamp = Stamp::Flower,
     .pieces = 4,
     .traced = 0.6f,
     .follow = 8,
     .reach = 0.085f,
     .speedFactor = 0.12f,
     .easiestColours = 0},
    {.stamp = Stamp::Gem,
     .pieces = 5,
     .traced = 0.66f,
     .follow = 12,
     .reach = 0.075f,
     .speedFactor = 0.15f,
     .easiestColours = 1},
    {.stamp = Stamp::Crown,
     .pieces = 6,
     .traced = 0.68f,
     .follow = 15,
     .reach = 0.065f,
     .speedFactor = 0.17f,
     .easiestColours = 1},
};

}  // namespace CandyChallenge
