#pragma once

#include "art/Peg.h"

namespace RockPaperScissors {

/// One match. Each throw that is not a draw is won by either side as often, so the hearts alone set the odds: with
/// 5 against 2 the player takes about nine matches in ten, with 5 against 3 about three in four, with 4 against 3 about
/// two in three.
struct Match {
    int playerHearts;
    int rivalHearts;
    Art::PegLook rival;
    Color felt;  ///< Of the card table's top.
};

inline const Match Matches[] = {
    {.playerHearts = 5,
     .rivalHearts = 2,
     .rival = {Palette::Mint, Art::Hat::Boater, Palette::Coral},
     .felt = Palette::Darker(Palette::Grass, 0.25f)},
    {.playerHearts = 5,
     .rivalHearts = 3,
     .rival = {Palette::Coral, Art::Hat::Beanie, Palette::Blue},
     .felt = Palette::Darker(Palette::Blue, 0.15f)},
    {.playerHearts = 4,
     .rivalHearts = 3,
     .rival = {Palette::Plum, Art::Hat::TopHat, Palette::Ink},
     .felt = Palette::Darker(Palette::Coral, 0.3f)},
};

}  // namespace RockPaperScissors
