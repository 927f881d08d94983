#include <gtest/gtest.h>

#include "framework/GameConfig.h"
#include "minigames/contest/red_light_green_light/Manager.h"
#include "playtest/Playtest.h"

namespace RedLightGreenLight {
namespace {

constexpr auto Game = MiniGameTypes::RedLightGreenLight;
const Vec2 Thumb{800, 500};

Routine Win(Player& player) {
    Delayed<bool> seesGo;
    while (player.Playing()) {
        const bool go = seesGo(player.See("Signal/Go") != nullptr);
        if (go && !player.IsDown()) co_await player.Press(Thumb);
        if (!go) player.LiftAll();
        co_await NextFrame();
    }
}

Routine Lose(Player& player) {
    while (player.Playing()) {
        co_await player.Press(Thumb);
        co_await Seconds(6);
    }
}

const Listed<Bots> bots{{Game, Win, Lose}};

bool IsCaught(Playtest& game) { return game.GetPlayer().Find("Player/Peg").Get<Animator>().IsIn("Fail"); }
float PlayerX(Playtest& game) { return game.GetPlayer().Find("Player").Position().x; }

TEST(RedLightGreenLight, LiftingInTheWarningIsSafeAndATouchOnRedIsNot) {
    Playtest game{Game};
    game.Do(game.GetPlayer().Press(Thumb));
    game.RunUntil([&] { return game.Shows("Signal/Stop"); });
    game.RunFor(0.9f);
    game.GetPlayer().LiftAll();
    game.RunFor(1);
    EXPECT_FALSE(IsCaught(game));

    game.Tap(Thumb);
    EXPECT_TRUE(IsCaught(game));
    game.RunFor(2.8f);
    EXPECT_FALSE(game.Shows("SecondChanceRetryPopup"));
    game.RunFor(0.3f);
    EXPECT_TRUE(game.Shows("SecondChanceRetryPopup"));
}

TEST(RedLightGreenLight, RunsTenASecondUntilTheLastFingerLifts) {
    Playtest game{Game};
    Player& player = game.GetPlayer();
    game.Do(player.Press(Thumb));
    game.Do(player.Tap({300, 600}, 1));
    const float start = PlayerX(game);
    game.RunFor(1);
    EXPECT_NEAR(PlayerX(game), start - 10, 0.01f);

    player.LiftAll();
    game.RunFor(0.5f);
    EXPECT_NEAR(PlayerX(game), start - 10, 0.01f);
}

TEST(RedLightGreenLight, RecklessRivalsAreShotAtTheFirstRedAndNobodyStartsDuringIt) {
    Playtest game{Game, 2};
    game.Tap(Thumb);
    game.RunUntil([&] { return game.Shows("Signal/Stop"); });
    game.RunFor(2.1f);
    EXPECT_TRUE(game.Shows("Beam"));
    game.RunFor(0.8f);
    for (const auto& rival : game.Get<RedLightGreenLightLevel>().AIs) {
        const auto& animator = rival->Object().GetChild("Peg").Get<Animator>();
        EXPECT_FALSE(animator.IsIn("Run"));
        EXPECT_TRUE(animator.IsIn("Fail") || !rival->Object().Find<DumbAI>());
    }
}

TEST(RedLightGreenLight, AStandingRunnerKeepsToItsIdleWhateverItWasAsked) {
    Playtest game{Game};
    Animator& animator = game.Get<RedLightGreenLightLevel>().PlayerBehaviour->Object().GetChild("Peg").Get<Animator>();
    game.RunFor(0.2f);
    EXPECT_TRUE(animator.IsIn(PlayerRunner::IdleState));
    animator.SetTrigger("Run");
    game.RunFor(0.2f);
    EXPECT_TRUE(animator.IsIn(PlayerRunner::IdleState));

    game.Do(game.GetPlayer().Press(Thumb));
    game.RunFor(0.5f);
    EXPECT_TRUE(animator.IsIn("Run"));
}

TEST(RedLightGreenLight, TheRedButtonMovesTheRaceToTheGardenWithoutLasers) {
    Playtest game{{.game = Game, .prepare = [] { GameConfig::SetBigRedButton(true); }}};
    EXPECT_TRUE(game.Shows("Garden"));
    EXPECT_FALSE(game.Shows("Fairground") || game.Shows("LaserWindows"));
    EXPECT_EQ(game.Play(Bot::lose), Outcome::Lost);
}

}  // namespace
}  // namespace RedLightGreenLight
