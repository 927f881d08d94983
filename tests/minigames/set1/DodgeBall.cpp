#include <gtest/gtest.h>

#include "minigames/set1/dodge_ball/Levels.h"
#include "minigames/set1/dodge_ball/Rules.h"
#include "minigames/set1/dodge_ball/Tuning.h"
#include "playtest/Playtest.h"

namespace {

using namespace DodgeBall;

constexpr auto Game = MiniGameTypes::DodgeBall;
const Vec2 Thumb{540, 900};
constexpr float Sweep = 260;  ///< Pixels of a lean's drag.

/// Taps to start, and each time the sign says a ball is coming, leans the other way from where it stands.
Routine Win(Player& player) {
    co_await player.Tap(Thumb);
    while (player.Playing()) {
        co_await NextFrame();
        if (!player.See("Warn")) continue;
        co_await player.React();
        const SceneObject* peg = player.See("Player");
        if (!peg) continue;
        const float side = peg->Up().x < -0.05f ? 1.0f : -1.0f;  // Leaning left, so over to the right; else left.
        co_await player.Press(Thumb);
        co_await player.DragTo(Thumb + Vec2{side * Sweep, 0}, 1800);
        co_await player.Release();
        while (player.Playing() && player.See("Warn")) co_await NextFrame();
    }
}

/// Taps to start and stands still.
Routine Lose(Player& player) {
    co_await player.Tap(Thumb);
    while (player.Playing()) co_await NextFrame();
}

const Listed<Bots> bots{{Game, Win, Lose}};

DodgeBallLevelManager& Rules(Playtest& game) { return game.Get<DodgeBallLevelManager>(); }
DodgeBallTurretBehaviour& Thrower(Playtest& game) { return game.Get<DodgeBallTurretBehaviour>(); }

/// Records the first outcome the rules decide, and how many balls had been thrown then.
struct Outcomes {
    std::optional<bool> won;
    int thrown = 0;
    int hits = 0;
    int heartsLeft = 0;
    explicit Outcomes(Playtest& game) {
        Rules(game).Decided.Add(&Rules(game), [this, &game](bool outcome) {
            if (won) return;
            won = outcome;
            thrown = Thrower(game).Thrown();
            hits = Rules(game).Hits();
            heartsLeft = game.Get<DodgeBallScoreBoardManager>().HeartsLeft();
        });
    }
};

/// The ball in flight, once one is.
DodgeBallTurretBallBehaviour* Flying(Playtest& /*game*/) {
    for (const auto& ball : World::Current().Root().FindAllInChildren<DodgeBallTurretBallBehaviour>()) {
        if (!ball->IsReady) return ball.Get();
    }
    return nullptr;
}

TEST(DodgeBall, ASecondHitLosesAtOnceWithBallsStillLeft) {
    Playtest game{Game};
    Outcomes end{game};
    game.Tap(Thumb);
    game.RunFor(20);
    EXPECT_EQ(end.won, false);
    EXPECT_EQ(end.thrown, Tuning::HitsToLose);
    EXPECT_EQ(end.hits, Tuning::HitsToLose);
    EXPECT_EQ(end.heartsLeft, 0);
}

TEST(DodgeBall, ABallThatTouchesNothingIsAMissAndIsSwitchedOffAndTheNextOneComes) {
    Playtest game{Game};
    Outcomes end{game};
    game.Tap(Thumb);
    ASSERT_TRUE(game.RunUntil([&] { return Flying(game) != nullptr; }, 5));
    DodgeBallTurretBallBehaviour& stray = *Flying(game);
    stray.Object().Get<Body>().SetVelocity({0, 0.2f, 0});  // Caught in the air, as if it had glanced off high.
    game.RunFor(Tuning::MissAfter + 0.1f);
    EXPECT_TRUE(stray.IsReady);
    EXPECT_FALSE(stray.Object().IsActive());
    EXPECT_EQ(Rules(game).Hits(), 0);
    ASSERT_TRUE(game.RunUntil([&] { return Thrower(game).Thrown() == 2 && Flying(game); }, 5));
    EXPECT_FALSE(end.won.has_value());
}

TEST(DodgeBall, AHitFromTheLastBallStillWinsAndTakesNoHeart) {
    Playtest game{Game};
    Outcomes end{game};
    game.Tap(Thumb);
    // Every ball but the last misses; the last one hits.
    const int stock = Courts[0].balls;
    while (!end.won && game.RunUntil([&] { return Flying(game) != nullptr; }, 10)) {
        DodgeBallTurretBallBehaviour& ball = *Flying(game);
        if (Thrower(game).Thrown() < stock) ball.Object().Get<Body>().SetVelocity({0, 0.2f, 0});
        game.RunUntil([&] { return ball.IsReady; }, 5);
    }
    EXPECT_EQ(end.won, true);
    EXPECT_EQ(end.thrown, stock);
    EXPECT_EQ(end.heartsLeft, Tuning::HitsToLose);
}

TEST(DodgeBall, HoldingStillHidesTheGloveAndLettingGoShowsItAgain) {
    Playtest game{Game};
    game.Tap(Thumb);
    game.RunFor(0.2f);
    EXPECT_TRUE(game.Shows("Glove"));
    Player& player = game.GetPlayer();
    game.Do(player.Press(Thumb));
    game.RunFor(0.2f);
    EXPECT_FALSE(game.Shows("Glove"));
    const Quat still = player.Find("Player").Rotation();
    EXPECT_EQ(still, Quat{});
    game.Do([](Player& hand) -> Routine { co_await hand.Release(); }(player));
    game.RunFor(0.2f);
    EXPECT_TRUE(game.Shows("Glove"));
}

}  // namespace
