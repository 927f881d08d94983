#pragma once

namespace KendamaTime {

/// One level: how the cup moves below the tube, and how many balls the player has to catch one with.
struct Round {
    int balls;
    float slide;         ///< Metres the cup slides either side of the tube.
    float slideSeconds;  ///< Of one slide there and back.
    float bob;           ///< Metres the cup rises and falls.
    float bobSeconds;    ///< Of one rise and fall.
    float rock;          ///< Degrees the cup rocks to either side as it slides.
};

/// A ball takes about 0.7 s from the holder to the cup's rim.
inline constexpr Round Rounds[] = {
    {.balls = 5, .slide = 1.3f, .slideSeconds = 6.5f, .bob = 0, .bobSeconds = 1, .rock = 5},
    {.balls = 4, .slide = 2.1f, .slideSeconds = 3.6f, .bob = 0.35f, .bobSeconds = 1.5f, .rock = 10},
    {.balls = 3, .slide = 2.4f, .slideSeconds = 2.7f, .bob = 0.55f, .bobSeconds = 1.1f, .rock = 14},
};

}  // namespace KendamaTime
