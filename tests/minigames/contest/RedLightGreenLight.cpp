/*
 * Plays the red-light race with simulated fingers and checks when a runner is caught, how fast it
 * goes and how the rivals fare. Two bot routines, registered through a constant, loop for as long
 * as the player is still playing. The tests each start their own Playtest, drive it by finger or
 * through a bot, let game time pass, and read the result from positions, animator states and what
 * is shown.
 */
#include <gtest/gtest.h>

#include "framework/GameConfig.h"
#include "minigames/contest/red_light_green_light/Level.h"
#include "playtest/Playtest.h"

namespace RedLightGreenLight {
namespace {

constexpr auto Game = MiniGameTypes::RedLightGreenLight;
const Vec2 Thumb{800, 500};

Routine Win(Player& player) {
    Delayed<bool> seesGo;
    while (player.Playing()) {
        // The bot acts on the light as it was seen a reaction ago, so it starts and stops a little
        // late. Sampling on each pass keeps that delayed view current.
        const bool go = seesGo(player.See("Signal/Go") != nullptr);
        if (go && !player.IsDown()) co_await player.Press(Thumb);
        if (!go) player.LiftAll();
        co_await NextFrame();
    }
}

Routine Lose(Player& player) {
    while (player.Playing()) {
        co_await player.Press(Thumb);
        // The finger isn't lifted between presses, so it is still down when the light turns red.
        co_await Seconds(6);
    }
}

const Listed<Bots> bots{{Game, Win, Lose}};

bool IsCaught(Playtest& game) { return game.GetPlayer().Find("Player/Peg").Get<Animator>().IsIn(RunnerKey::Fail); }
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
    // The popup is due between 2.8 and 3.1 s after the tap that got the runner caught.
    EXPECT_FALSE(game.Shows("SecondChanceRetryPopup"));
    game.RunFor(0.3f);
    EXPECT_TRUE(game.Shows("SecondChanceRetryPopup"));
}

TEST(RedLightGreenLight, RunsTenASecondUntilTheLastFingerLifts) {
    Playtest game{Game};
    Player& player = game.GetPlayer();
    game.Do(player.Press(Thumb));
    // The second finger, number 1, comes and goes while the first stays down. The run must go on,
    // at 10 units a second towards negative x.
    game.Do(player.Tap({300, 600}, 1));
    const float start = PlayerX(game);
    game.RunFor(1);
    EXPECT_NEAR(PlayerX(game), start - 10, 0.01f);

    player.LiftAll();
    game.RunFor(0.5f);
    EXPECT_NEAR(PlayerX(game), start - 10, 0.01f);
}

/// The rivals' states on the last frame of the first red light, however long it lasts, and whether a beam showed.
struct FirstRed {
    std::vector<std::string> states;
    bool beamShown = false;
};

FirstRed WatchFirstRed(Playtest& game) {
    const auto& doll = game.Get<Doll>().Object().Get<Animator>();
    game.RunUntil([&] { return doll.IsIn(DollKey::RedLight); });
    FirstRed seen;
    game.RunUntil([&] {
        if (!doll.IsIn(DollKey::RedLight)) return true;
        seen.beamShown |= game.Shows("Beam");
        // Each frame replaces the list, so what remains once the doll leaves the red light is the
        // last frame within it. The beam flag accumulates instead, so one frame with a beam is
        // enough.
        seen.states.clear();
        for (const auto& rival : game.Get<RedLightGreenLightLevel>().AIs)
            seen.states.emplace_back(rival->Object().GetChild("Peg").Get<Animator>().StateName());
        return false;
    });
    return seen;
}

TEST(RedLightGreenLight, RecklessRivalsAreShotAtTheFirstRedAndNobodyStartsDuringIt) {
    for (const std::uint64_t seed : {1, 5}) {  // On 5 the first red lasts 2.5 s.
        SCOPED_TRACE(seed);
        Playtest game{Game, 2, seed};
        game.Tap(Thumb);
        const FirstRed seen = WatchFirstRed(game);
        EXPECT_TRUE(seen.beamShown);
        const auto& rivals = game.Get<RedLightGreenLightLevel>().AIs;
        ASSERT_EQ(seen.states.size(), rivals.size());
        for (std::size_t i = 0; i < rivals.size(); ++i) {
            EXPECT_NE(seen.states[i], NameOf(RunnerKey::Run)) << i;
            // A rival that carries a DumbAI must have failed by now; the others may be in any
            // state but Run.
            EXPECT_TRUE(seen.states[i] == NameOf(RunnerKey::Fail) || !rivals[i]->Object().Find<DumbAI>()) << i;
        }
    }
}

TEST(RedLightGreenLight, AStandingRunnerKeepsToItsIdleWhateverItWasAsked) {
    Playtest game{Game};
    Animator& animator = game.Get<RedLightGreenLightLevel>().PlayerBehaviour->Object().GetChild("Peg").Get<Animator>();
    game.RunFor(0.2f);
    EXPECT_TRUE(animator.IsIn(RunnerKey::GoalkeeperIdle));
    animator.SetTrigger(RunnerKey::Run);
    game.RunFor(0.2f);
    EXPECT_TRUE(animator.IsIn(RunnerKey::GoalkeeperIdle));

    game.Do(game.GetPlayer().Press(Thumb));
    game.RunFor(0.5f);
    EXPECT_TRUE(animator.IsIn(RunnerKey::Run));
}

TEST(RedLightGreenLight, TheRedButtonMovesTheRaceToTheGardenWithoutLasers) {
    Playtest game{{.game = Game, .prepare = [] { GameConfig::SetBigRedButton(true); }}};
    EXPECT_TRUE(game.Shows("Garden"));
    EXPECT_FALSE(game.Shows("Fairground") || game.Shows("LaserWindows"));
    EXPECT_EQ(game.Play(Bot::lose), Outcome::Lost);
}

}  // namespace
}  // namespace RedLightGreenLight
