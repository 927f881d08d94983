#pragma once

namespace IHaveYou {

struct Round {
    int runners;
    int eliminateSeconds;  ///< Between eliminations, after the first.
    float runnerSpeed;     ///< Metres a second; the player walks at 7.
};

inline constexpr Round Rounds[] = {
    {.runners = 5, .eliminateSeconds = 5, .runnerSpeed = 3.3f},
};

}  // namespace IHaveYou
