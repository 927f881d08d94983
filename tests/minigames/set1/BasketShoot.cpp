#include <gtest/gtest.h>

#include <functional>

#include "minigames/set1/basket_shoot/ShootOut.h"
#include "playtest/Playtest.h"
#include "playtest/Throws.h"

namespace BasketShoot {
namespace {

constexpr auto Game = MiniGameTypes::BasketShoot;
/// Enough to lift the ball as high as a swipe can.
constexpr float LongSwipe = 440;

/// The ball that waits on the tee, once it has grown to its size.
const SceneObject* WaitingBall(Player& player) {
    const SceneObject* tee = player.See("Tee");
    if (!tee) return nullptr;
    for (const SceneObject* ball : player.FindAll("Ball")) {
        // It rests just above the tee; one that has been thrown is gone from there within a frame.
        if (Distance(ball->Position(), tee->Position()) < 0.27f && ball->LocalScale().x > 0.99f) return ball;
    }
    return nullptr;
}

/// Straight up, with a hand's wobble.
Routine Win(Player& player) {
    return ThrowEach(player, WaitingBall, [&player](Vec2 from) -> std::optional<Throw> {
        return Throw{from, from + Vec2{player.Luck().Range(-40, 40), LongSwipe + player.Luck().Range(-30, 60)},
                     player.Luck().Range(1500, 3000)};
    });
}

/// Wide of the hoop every time.
Routine Lose(Player& player) {
    return ThrowEach(player, WaitingBall, [&player](Vec2 from) -> std::optional<Throw> {
        const float side = player.Luck().OneIn(2) ? 1.0f : -1.0f;
        return Throw{from, from + Vec2{side * 260, 300}, 3000};
    });
}

const Listed<Bots> bots{{Game, Win, Lose, true}};

/// A test's hand: it throws the ball that waits, as soon as there is one.
struct Thrower {
    /// The swipe, from the ball, and then a pause so that the balls keep out of each other's way.
    void Throw(Vec2 swipe, float pause = 0.6f) {
        game.RunUntil([&] { return WaitingBall(player) != nullptr; }, 5);
        const Vec2 from = player.ScreenOf(*WaitingBall(player));
        game.Do(player.Swipe(from, from + swipe, 2500));
        game.RunFor(pause);
    }
    std::string Score() const { return player.Find("Score").Find<Label>()->text; }
    Vec3 FlyingBall() const {
        return game.Get<BasketBossGameplayManager>().Object().Parent()->GetChild("Balls").Child(0).Position();
    }

    Playtest game{Game};
    Player& player = game.GetPlayer();
};

const Vec2 Straight{0, 440};
const Vec2 Wide{300, 300};

TEST(BasketShoot, AStraightSwipeScoresOnceEvenOffTheRimAndACrookedOrShortOneMisses) {
    const struct {
        Vec2 swipe;
        const char* score;
    } shots[] = {{{0, 440}, "1/5"},   {{0, 900}, "1/5"}, {{-60, 440}, "1/5"}, {{70, 440}, "1/5"},
                 {{130, 440}, "0/5"}, {{0, 200}, "0/5"}, {{0, -300}, "0/5"}};
    for (const auto& shot : shots) {
        Thrower hand;
        hand.Throw(shot.swipe);
        hand.game.RunFor(3);
        EXPECT_EQ(hand.Score(), shot.score) << shot.swipe.x << ", " << shot.swipe.y;
    }
}

TEST(BasketShoot, ASwipeDownGivesNoLiftAndALongOneNoMoreThanAFairOne) {
    const auto flight = [](Vec2 swipe) {
        Thrower hand;
        hand.Throw(swipe);
        const float start = hand.FlyingBall().y;
        hand.game.RunFor(0.1f);
        return std::pair{start, hand.FlyingBall()};
    };
    const auto [start, down] = flight({0, -400});
    EXPECT_LE(down.y, start);
    EXPECT_GT(down.z, 0.7f) << "it still goes forward";
    EXPECT_EQ(flight({0, 340}).second, flight({0, 1200}).second);
}

TEST(BasketShoot, TheFifthBasketFromTheLastBallInTheAirStillWins) {
    Thrower hand;
    for (int i = 0; i < 4; ++i) hand.Throw(Straight);
    for (int i = 0; i < 5; ++i) hand.Throw(Wide);
    hand.game.RunFor(1.5f);
    ASSERT_EQ(hand.Score(), "4/5");
    hand.Throw(Straight, 0);
    EXPECT_EQ(hand.game.RunFor(0.3f), Outcome::Open);
    EXPECT_EQ(hand.Score(), "4/5") << "the fifth is still in the air when the balls run out";
    EXPECT_TRUE(hand.game.RunUntil([&] { return hand.Score() == "5/5"; }, 3));
    EXPECT_EQ(hand.game.RunFor(6), Outcome::Won);
    EXPECT_FALSE(hand.game.Shows("SecondChanceRetryPopup"));
}

TEST(BasketShoot, BasketsAfterTheFifthAreNotCounted) {
    Thrower hand;
    for (int i = 0; i < 4; ++i) hand.Throw(Straight);
    hand.Throw(Straight, 0.3f);
    hand.Throw(Straight, 0);  // In the air with the fifth.
    EXPECT_TRUE(hand.game.RunUntil([&] { return hand.Score() == "5/5"; }, 3));
    EXPECT_EQ(hand.game.RunFor(0.9f), Outcome::Open);
    EXPECT_EQ(hand.Score(), "5/5");
    EXPECT_EQ(hand.game.RunFor(4), Outcome::Won);
}

TEST(BasketShoot, TheSecondChanceComesTwoAndAHalfSecondsAfterTheLastBall) {
    Thrower loser;
    for (int i = 0; i < 10; ++i) loser.Throw(Wide, 0);
    loser.game.RunFor(2.5f);  // The last ball is counted a quarter of a second after it leaves.
    EXPECT_FALSE(loser.game.Shows("SecondChanceRetryPopup"));
    loser.game.RunFor(0.3f);
    EXPECT_TRUE(loser.game.Shows("SecondChanceRetryPopup"));
}

TEST(BasketShoot, TheEndCancelsOnlyTheGamesOwnTweens) {
    Thrower hand;
    SceneObject& outside = World::Current().Root().AddChild("Outside");
    const Tween elsewhere = Tween::Value(outside, 0.0f, 1.0f, 30);
    for (int i = 0; i < 5; ++i) hand.Throw(Straight);
    EXPECT_EQ(hand.game.RunFor(4), Outcome::Won);
    EXPECT_TRUE(elsewhere.IsActive());
}

}  // namespace
}  // namespace BasketShoot
