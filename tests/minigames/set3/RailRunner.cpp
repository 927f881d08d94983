#include <gtest/gtest.h>

#include "minigames/set3/rail_runner/Levels.h"
#include "minigames/set3/rail_runner/Rules.h"
#include "minigames/set3/rail_runner/Tuning.h"
#include "playtest/Decision.h"
#include "playtest/Playtest.h"

namespace {

using namespace RailRunner;

constexpr auto Game = MiniGameTypes::RailRunner;
const Vec2 Middle{540, 1000};
const Vec2 RightThumb{820, 600};
const Vec2 LeftThumb{260, 600};

/// How far along the track the marble is, to the right on the screen, as the player sees it.
float AlongOf(const SceneObject& ball) { return -ball.Position().z; }

/// Where a handle's grip is seen, in handle units.
float HandleOf(const Player& player, std::string_view name) {
    return player.Find(name).LocalPosition().y / Tuning::HandlePixels;
}

/// The middle of the glowing finish pad, along the track.
float FinishOf(const Player& player) { return -player.Find("Finish").Position().z; }

/// Taps to start, then holds a thumb on the right half and steers the track's tilt so that the marble rolls to the
/// finish and stops there, from where it saw the marble a reaction time ago.
Routine Win(Player& player) {
    co_await player.Tap(Middle);
    Delayed<std::pair<double, float>> seen;
    float lastAlong = 0;
    double lastAt = -1;
    float speed = 0;
    co_await player.Press(RightThumb);
    while (player.Playing()) {
        co_await NextFrame();
        const SceneObject* ball = player.See("Ball");
        if (!ball || !player.See("Finish")) continue;
        const auto [at, along] = seen({Time::Now(), AlongOf(*ball)});
        if (lastAt >= 0 && at > lastAt) speed = glm::mix(speed, (along - lastAlong) / float(at - lastAt), 0.5f);
        lastAlong = along;
        lastAt = at;
        const float now = along + speed * Player::ReactionSeconds;
        // Roll toward the finish and brake before it: a right end raised sends the marble left.
        const float pull = std::clamp(2.0f * (FinishOf(player) - now) - 2.4f * speed, -3.0f, 3.0f);
        const float tilt = -Degrees(std::asin(std::clamp(pull / (5.0f / 7 * 9.81f), -0.5f, 0.5f)));
        const float wanted = tilt / Tuning::TrackLimit * Tuning::HandleLimit;
        const float drag = (wanted - HandleOf(player, "RightHandle")) / Tuning::Speed;
        if (!player.IsDown()) {
            co_await player.Press(RightThumb);
            continue;
        }
        Vec2 to = player.FingerAt() + Vec2{0, std::clamp(drag, -12.0f, 12.0f)};
        if (to.y < 250 || to.y > 1300) {  // Out of room for the thumb: lift it and put it down again.
            co_await player.Release();
            co_await player.Press(RightThumb);
            continue;
        }
        co_await player.Steer(to);
    }
}

/// Taps to start and leaves the handles alone: the marble waits at the start until the time runs out.
Routine Lose(Player& player) {
    co_await player.Tap(Middle);
    while (player.Playing()) co_await NextFrame();
}

const Listed<Bots> bots{{Game, Win, Lose}};

RailRunnerLevelManager& Rules(Playtest& game) { return game.Get<RailRunnerLevelManager>(); }
RailRunnerBarManager& Handles(Playtest& game) { return game.Get<RailRunnerBarManager>(); }
RailRunnerBallBehaviour& Marble(Playtest& game) { return game.Get<RailRunnerBallBehaviour>(); }
float TrackTilt(Playtest& game) {
    const float x = game.Get<RailRunnerMachineBehaviour>().PathParent->Wanted().x;
    return x > 180 ? x - 360 : x;
}

/// Drags a thumb from `from` by `by` pixels, slowly, and lifts it.
void Drag(Playtest& game, Vec2 from, Vec2 by) {
    Player& player = game.GetPlayer();
    game.Do([](Player& hand, Vec2 start, Vec2 end) -> Routine {
        co_await hand.Press(start);
        co_await hand.DragTo(end, 800);
        co_await hand.Release();
    }(player, from, from + by));
}

TEST(RailRunner, AThumbOnEitherHalfMovesItsHandleWithItAndTheOtherAgainstItAndOnlyTheRightOneTilts) {
    Playtest game{Game};
    game.Tap(Middle);
    game.RunFor(0.5f);
    Drag(game, LeftThumb, {0, 100});  // Up on the left: the left handle rises, the right one sinks.
    EXPECT_NEAR(Handles(game).LeftHandle(), 100 * Tuning::Speed, 1);
    EXPECT_NEAR(Handles(game).RightHandle(), -100 * Tuning::Speed, 1);
    EXPECT_NEAR(TrackTilt(game), -100 * Tuning::Speed / Tuning::HandleLimit * Tuning::TrackLimit, 0.8f);
    Drag(game, RightThumb, {0, -600});  // Far past the limit.
    EXPECT_EQ(Handles(game).RightHandle(), -Tuning::HandleLimit);
    EXPECT_EQ(Handles(game).LeftHandle(), Tuning::HandleLimit);
    EXPECT_NEAR(TrackTilt(game), -Tuning::TrackLimit, 1e-3);
    // Further down on the left does nothing more.
    Drag(game, LeftThumb, {0, 200});
    EXPECT_NEAR(TrackTilt(game), -Tuning::TrackLimit, 1e-3);
}

TEST(RailRunner, AFallenMarbleComesBackAfterTheReadySetGoWhileTheTrackLevelsOut) {
    Playtest game{Game};
    game.Tap(Middle);
    game.RunFor(0.8f);
    const Vec3 start = Marble(game).Object().Position();
    Drag(game, RightThumb, {0, 500});  // The right end up: the marble rolls off the left.
    ASSERT_TRUE(game.RunUntil([&] { return game.Get<ReadySetGo>().IsPlaying(); }, 6));
    EXPECT_FALSE(Handles(game).IsEnabled);
    Drag(game, RightThumb, {0, 300});  // Ignored while it resets.
    game.RunFor(Tuning::ResetTime);
    EXPECT_EQ(Handles(game).RightHandle(), 0);
    EXPECT_NEAR(TrackTilt(game), 0, 1e-3);
    ASSERT_TRUE(game.RunUntil([&] { return !game.Get<ReadySetGo>().IsPlaying(); }, 4));
    game.RunFor(0.1f);
    EXPECT_TRUE(Handles(game).IsEnabled);
    EXPECT_NEAR(Marble(game).Object().Position().z, start.z, 0.05f);
}

TEST(RailRunner, TheClockEndingDuringAReadySetGoKeepsTheMarbleAwayAndTheHandlesOff) {
    Playtest game{Game};
    Decision end{Rules(game)};
    game.Tap(Middle);
    game.RunFor(0.8f);
    Drag(game, RightThumb, {0, 500});
    ASSERT_TRUE(game.RunUntil([&] { return game.Get<ReadySetGo>().IsPlaying(); }, 6));
    game.Get<RailRunnerTimerController>().Run(0.2f);
    SceneObject& marble = Marble(game).Object();
    game.RunFor(3);
    EXPECT_EQ(end.won, false);
    EXPECT_FALSE(Handles(game).IsEnabled);
    EXPECT_LT(marble.Position().y, Tuning::PivotHeight - 1);  // Still down on the tray.
    EXPECT_EQ(game.Get<RailRunnerTimerController>().SecondsLeft(), 0);
}

TEST(RailRunner, AMarbleThatLeavesTheFinishTooSoonWinsNothingUntilItStaysTheWholeTime) {
    Playtest game{Game};
    Decision end{Rules(game)};
    game.Tap(Middle);
    game.RunFor(0.8f);
    SceneObject& marble = Marble(game).Object();
    const SceneObject& finish = game.GetPlayer().Find("Finish");
    const Vec3 start = marble.Position();
    marble.SetPosition(finish.Position() + Vec3{0, Tuning::BallRadius + 0.05f, 0});
    game.RunFor(Tracks[0].winTime / 2);
    EXPECT_TRUE(Marble(game).IsWinning());
    EXPECT_TRUE(game.Get<RailRunnerMachineBehaviour>().IsWinAnimPlaying());
    marble.SetPosition(start);
    game.RunFor(0.2f);
    EXPECT_FALSE(game.Get<RailRunnerMachineBehaviour>().IsWinAnimPlaying());
    game.RunFor(Tracks[0].winTime);
    EXPECT_FALSE(end.won.has_value());

    marble.SetPosition(finish.Position() + Vec3{0, Tuning::BallRadius + 0.05f, 0});
    game.RunFor(Tracks[0].winTime + 0.3f);
    EXPECT_EQ(end.won, true);
}

}  // namespace
