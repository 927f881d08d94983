#pragma once

namespace Tuho {

/// What a round of the stick toss gives the player.
struct Round {
    int sticks;    ///< In the quiver, thrown in turn.
    int gameTime;  ///< Whole seconds on the countdown, from the first touch.
};

/// The toss has one round: a level's index changes nothing.
inline constexpr Round Rounds[] = {
    {.sticks = 8, .gameTime = 30},
};

}  // namespace Tuho
