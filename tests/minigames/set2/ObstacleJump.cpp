#include <gtest/gtest.h>

#include "minigames/set2/obstacle_jump/Rules.h"
#include "minigames/set2/obstacle_jump/Tuning.h"
#include "playtest/Decision.h"
#include "playtest/Playtest.h"

namespace {

using namespace ObstacleJump;

constexpr auto Game = MiniGameTypes::ObstacleJump;
const Vec2 Thumb{540, 900};

/// Degrees the bar still has to turn before it is over the player, in the way it turns; negative once past.
float BarToPlayer(const Player& player, float sweep) {
    const SceneObject& bar = player.Find("Bar");
    const Vec3 toPlayer = player.Find("Player").Position() - bar.Position();
    const float gap = YawOf(toPlayer) - YawOf(bar.Forward());
    return sweep * std::remainder(gap, 360.0f);
}

/// Taps to start and at the hint, then watches the bar come round. To win, it taps when a jump begun now will be in
/// the air as the bar passes; to lose, it stands still.
Routine Jump(Player& player, bool clear) {
    co_await player.Tap(Thumb);
    while (player.Playing() && !player.See("TapToJump")) co_await NextFrame();
    co_await player.React();
    if (player.Playing()) co_await player.Tap(Thumb);
    float lastYaw = YawOf(player.Find("Bar").Forward());
    float sweep = 0;  // Which way the bar turns: learnt by watching it.
    float speed = 0;  // Degrees a second, as seen.
    bool jumped = false;
    while (player.Playing() && clear) {
        co_await NextFrame();
        const float yaw = YawOf(player.Find("Bar").Forward());
        const float turned = std::remainder(yaw - lastYaw, 360.0f);
        lastYaw = yaw;
        if (turned == 0) continue;
        sweep = turned > 0 ? 1 : -1;
        speed = std::abs(turned) * 60;
        const float left = BarToPlayer(player, sweep);
        // A jump is in the air for the bar's 30 degrees: begin it so that the middle of that meets the bar.
        const float lead = 17 + speed * 2.0f / 60;
        if (left > 90) jumped = false;
        if (!jumped && left > 0 && left < lead) {
            jumped = true;
            co_await player.Tap(Thumb);
        }
    }
}

Routine Win(Player& player) { return Jump(player, true); }
Routine Lose(Player& player) { return Jump(player, false); }

const Listed<Bots> bots{{Game, Win, Lose}};

ObstacleJumpLevelManager& Rules(Playtest& game) { return game.Get<ObstacleJumpLevelManager>(); }

/// Runs until the tutorial has paused the bar at the player.
void ToTheTutorial(Playtest& game) {
    game.Tap(Thumb);
    ASSERT_TRUE(game.RunUntil([&] { return Rules(game).IsTutorialActive(); }, 20));
}

TEST(ObstacleJump, TheBarWaitsForTheFirstPressAndPressesBeforeTheHintJumpNothing) {
    Playtest game{Game};
    const Quat still = game.GetPlayer().Find("Bar").Rotation();
    game.RunFor(2);
    EXPECT_EQ(game.GetPlayer().Find("Bar").Rotation(), still);

    game.Tap(Thumb);
    game.RunFor(0.5f);
    game.Tap(Thumb);
    game.RunFor(0.3f);
    EXPECT_NE(game.GetPlayer().Find("Bar").Rotation(), still);
    EXPECT_FALSE(game.Get<ObstacleJumperPlayer>().IsJump);
    EXPECT_NEAR(game.GetPlayer().Find("Player").Position().y, 0, 1e-3);
}

TEST(ObstacleJump, TheHintHoldsTheBarAndTheRivalsUntilThePressThatJumps) {
    Playtest game{Game};
    ToTheTutorial(game);
    const Quat held = game.GetPlayer().Find("Bar").Rotation();
    const std::vector<Ref<const ObstacleJumperAI>> rivals = game.GetPlayer().Look<ObstacleJumperAI>();
    std::vector<int> jumps;
    for (const auto& rival : rivals) jumps.push_back(rival->JumpsBegun());
    EXPECT_TRUE(game.Shows("TapToJump"));

    game.RunFor(3);
    EXPECT_EQ(game.GetPlayer().Find("Bar").Rotation(), held);
    for (std::size_t i = 0; i < rivals.size(); ++i) EXPECT_EQ(rivals[i]->JumpsBegun(), jumps[i]);

    game.Tap(Thumb);
    game.RunFor(0.3f);
    EXPECT_FALSE(game.Shows("TapToJump"));
    EXPECT_TRUE(game.Get<ObstacleJumperPlayer>().IsJump);
    EXPECT_NE(game.GetPlayer().Find("Bar").Rotation(), held);
    // That jump clears the bar, and a press while in the air does nothing.
    game.Tap(Thumb);
    EXPECT_EQ(game.RunFor(1.5f), Outcome::Open);
    EXPECT_FALSE(Rules(game).GameFinished());
}

TEST(ObstacleJump, ARivalsLateJumpWaitingWhenTheHintComesWaitsWithIt) {
    Playtest game{Game};
    game.Tap(Thumb);
    auto& rival = game.Get<ObstacleJumperAI>();
    // Hold the rival with a late call pending, as the tutorial does when one is due.
    bool fired = false;
    Tween::After(rival.Object(), 0.2f, [&] { fired = true; });
    rival.Dispose();
    rival.PauseJump();
    game.RunFor(1);
    EXPECT_FALSE(fired);
    rival.ActiveAI();
    rival.ResumeJump();
    game.RunFor(0.25f);
    EXPECT_TRUE(fired);
}

TEST(ObstacleJump, TheBarSpeedsUpAtEachIntervalButNeverPastItsTopSpeed) {
    Playtest game{Game};
    auto& rules = Rules(game);
    const float start = rules.ObstacleSpeed();
    EXPECT_NEAR(rules.FlyTime(), Tuning::FlyFactor / start, 1e-5);
    EXPECT_NEAR(rules.AnimSpeedParam(), start * 1.5f / 40, 1e-5);
    EXPECT_GT(rules.ObstacleNewSpeed(), start);
    for (int i = 0; i < 100; ++i) rules.ObstacleNewSpeed();
    EXPECT_EQ(rules.ObstacleSpeed(), Tuning::TopSpeed);
    EXPECT_NEAR(rules.FlyTime(), Tuning::FlyFactor / Tuning::TopSpeed, 1e-5);
}

TEST(ObstacleJump, AtTopSpeedTheBarStillKnocksOverAPlayerWhoStandsStill) {
    Playtest game{Game};
    ToTheTutorial(game);
    auto& rules = Rules(game);
    for (int i = 0; i < 100; ++i) rules.ObstacleNewSpeed();
    // Let go of the hint without jumping: the tutorial's own press would jump.
    rules.TutorialEnd(PointerEvent{});
    game.Get<ObstacleJumperPlayer>().Dispose();
    Decision end{rules};
    game.RunFor(3);
    EXPECT_EQ(end.won, false);
}

TEST(ObstacleJump, RivalsJumpOnTimeForTheirSureJumpsAndFallOnTheirFirstLateOne) {
    Playtest game{Game};
    game.SetBot(Bot::win);
    std::vector<std::pair<int, int>> falls;  // Each rival's sure jumps, and the jumps it had begun when it fell.
    for (const auto& rival : World::Current().Root().FindAllInChildren<ObstacleJumperAI>()) {
        ObstacleJumperAI& jumper = *rival;
        jumper.OnRagdolled.Add(&jumper,
                               [&falls, &jumper] { falls.emplace_back(jumper.SureJumps(), jumper.JumpsBegun()); });
    }
    ASSERT_EQ(game.RunFor(120), Outcome::Won);
    ASSERT_EQ(falls.size(), Rounds[0].rivals.size());
    for (const auto& [sure, begun] : falls) {
        // Knocked over before its late jump began, or in its crouch.
        EXPECT_GE(begun, sure);
        EXPECT_LE(begun, sure + 1);
    }
}

}  // namespace
