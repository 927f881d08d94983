#pragma once

#include "framework/GameConfig.h"

/// Turns on the meta-games around the levels of one game: keys with their bar, both prize balloons and badges; and,
/// when given, a front or end micro-game by its number.
inline void TurnOnMetaGames(MiniGameTypes game, int frontMicroGame = -1, int endMicroGame = -1) {
    const GameConfig::GameCodes codes{GameCodeOf(game)};
    GameConfig::SetKeyUsingGames(codes);
    GameConfig::SetCanShowKeySlotsOverlay(true);
    GameConfig::SetPrimaryMoneyBubbleGames(codes);
    GameConfig::SetSecondaryMoneyBubbleGames(codes);
    GameConfig::SetBadgeSystemEnabled(true);
    GameConfig::SetFrontMicroGameOrder({frontMicroGame});
    GameConfig::SetEndMicroGameOrder({endMicroGame});
}
