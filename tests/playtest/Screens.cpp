/*
 * Registers the screens of the core game, pairing the options that start each one with the steps
 * that reach it. The steps stop a little after the wanted screen appears, to let it settle.
 */
#include "framework/GameConfig.h"
#include "playtest/Playtest.h"

namespace {

PlaytestOptions Race() { return {.game = MiniGameTypes::RedLightGreenLight}; }

PlaytestOptions RaceInSkipMode() {
    return {.game = MiniGameTypes::RedLightGreenLight, .prepare = [] { GameConfig::SetUseSkipFailScreen(true); }};
}

void ReachOffer(Playtest& game) {
    game.SetBot(Bot::lose);
    game.RunUntil([&] { return game.Shows("Variant/NoThanks"); }, 120);
    // The second chance is answered just for a winning or losing bot, so switching to none leaves
    // the offer open. Its answer waits 1.2 seconds before tapping, which leaves time for this.
    game.SetBot(Bot::none);
    game.RunFor(2);
}

PlaytestOptions PromptAfterTheFirstLevel() {
    return {.game = MiniGameTypes::RedLightGreenLight,
            .prepare =
                [] {
                    GameConfig::SetShowRateUsAfterLevel(1);
                    GameConfig::SetRateUsShowInEachXCall(1);
                },
            .attended = false};
}

PlaytestOptions Described() {
    return {.game = MiniGameTypes::TugOfWar, .prepare = [] { GameConfig::SetDescriptionStatus(true); }};
}

void ReachLevelEnd(Playtest& game, Bot bot) {
    // Play returns in the frame the outcome is reported; the extra second lets the end screen come
    // up.
    game.Play(bot);
    game.RunFor(1);
}

const Listed<ScreenShot> screens[] = {
    {{"hud-and-tutorial-hand", Race, [](Playtest& game) { game.RunFor(0.5f); }}},
    {{"level-won", Race, [](Playtest& game) { ReachLevelEnd(game, Bot::win); }}},
    {{"level-lost", Race, [](Playtest& game) { ReachLevelEnd(game, Bot::lose); }}},
    {{"second-chance-retry", Race, ReachOffer}},
    {{"second-chance-skip", RaceInSkipMode, ReachOffer}},
    {{"rate-us", PromptAfterTheFirstLevel,
      [](Playtest& game) {
          game.Play(Bot::win);
          game.RunUntil([&] { return game.Shows("RateUs/Card"); }, 10);
          game.RunFor(1);
      }}},
    {{"game-description", Described, [](Playtest& game) { game.RunFor(0.8f); }}},
};

}  // namespace
