#pragma once

#include "minigames/set2/odd_or_even/Sides.h"

namespace OddOrEven {

/// What changes from one level to the next.
struct Level {
    int initialMarbleCount;  ///< In each sack at the start: 7 or more, so that the buddy can always draw a hand.
    int maxMarbleHold;       ///< Most marbles the player may hide in the hand.
    Turn firstTurn;          ///< `Buddy` plays the player's guess alone: one guess decides the game.
};

/// Fewer marbles make the buddy's hand harder to read, and a lone guess leaves no turn to make up for a wrong one.
inline constexpr Level Levels[] = {
    {.initialMarbleCount = 10, .maxMarbleHold = 5, .firstTurn = Turn::Player},
    {.initialMarbleCount = 7, .maxMarbleHold = 3, .firstTurn = Turn::Player},
    {.initialMarbleCount = 10, .maxMarbleHold = 5, .firstTurn = Turn::Buddy},
};

}  // namespace OddOrEven
