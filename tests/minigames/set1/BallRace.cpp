/*
 * Rolls balls with simulated swipes and checks how the horses move, how the race ends and how the
 * bulbs flash. WaitingBall finds the ball that is ready; the bots and the Roller both depend on
 * it, since a ball that is still growing or has left the shelf can't be swiped. The bots pass
 * their swipes to ThrowEach, while Roller plays them itself and then lets game time pass so that
 * the ball can score.
 */
#include <gtest/gtest.h>

#include "art/Palette.h"
#include "engine/input/Haptics.h"
#include "minigames/set1/ball_race/Race.h"
#include "playtest/Playtest.h"
#include "playtest/Throws.h"

namespace BallRace {
namespace {

constexpr auto Game = MiniGameTypes::BallRace;
/// Long enough to send the ball up to the back wall, from where it comes back into a red hole.
constexpr float LongSwipe = 675;

/// The ball that waits on the shelf, once it has grown to its size.
const SceneObject* WaitingBall(Player& player) {
    const SceneObject* shelf = player.See("Shelf");
    if (!shelf) return nullptr;
    for (const SceneObject* ball : player.FindAll("Ball")) {
        if (Distance(ball->Position(), shelf->Position()) < 0.7f && ball->LocalScale().x > 0.99f) return ball;
    }
    return nullptr;
}

/// Long and straight, with a hand's wobble.
Routine Win(Player& player) {
    return ThrowEach(player, WaitingBall, [&player](Vec2 from) -> std::optional<Throw> {
        // Positive y is up: the swipe ends 655 to 715 above the ball and at most 15 to either
        // side.
        return Throw{from, from + Vec2{player.Luck().Range(-15, 15), LongSwipe + player.Luck().Range(-20, 40)}, 2500};
    });
}

/// Feeble rolls that fall back into the trough.
Routine Lose(Player& player) {
    return ThrowEach(player, WaitingBall, [](Vec2 from) -> std::optional<Throw> {
        return Throw{from, from + Vec2{0, 90}, 1500};
    });
}

const Listed<Bots> bots{{.game = Game, .win = Win, .lose = Lose, .chancy = true}};

}  // namespace
}  // namespace BallRace

namespace BallRace {
namespace {

/// A test's hand: it rolls the ball that waits, as soon as there is one.
struct Roller {
    void Roll(Vec2 swipe, float pause = 1.4f) {
        // When no ball comes within 5 s, ASSERT_TRUE leaves only this method; the failure is
        // recorded, but the test that called Roll goes on.
        ASSERT_TRUE(game.RunUntil([&] { return WaitingBall(player) != nullptr; }, 5));
        const Vec2 from = player.ScreenOf(*WaitingBall(player));
        game.Do(player.Swipe(from, from + swipe, 2500));
        game.RunFor(pause);
    }
    float HorseX() const { return player.Find("PlayerHorse").Position().x; }

    // Must stay above player, which is initialised from it: members are built in the order of
    // their declaration.
    Playtest game{Game};
    Player& player = game.GetPlayer();
};

TEST(BallRace, TheSwipesLengthPicksTheRowAndOneDownwardPushesNoBallUp) {
    const struct {
        Vec2 swipe;
        float horse;
    } rolls[] = {{{0, 450}, -1}, {{0, 675}, -3}, {{0, -400}, 0}, {{0, 120}, 0}};
    for (const auto& roll : rolls) {
        // A new game for each roll starts the horse afresh, so the expected x comes from that one
        // roll: 450 brings it to -1, 675 to -3.
        Roller hand;
        hand.Roll(roll.swipe, 3.5f);
        EXPECT_FLOAT_EQ(hand.HorseX(), roll.horse) << roll.swipe.y;
    }
}

TEST(BallRace, FourRedsWinAndTheFinishLeavesTweensOutsideTheGameAndKicksNoHarderThanOne) {
    Roller hand;
    SceneObject& outside = World::Current().Root().AddChild("Outside");
    const Tween elsewhere = Tween::Value(outside, 0.0f, 1.0f, 30);
    float strongest = 0;
    Haptics::Pulsed.Add(&outside, [&](const HapticPulse& pulse) { strongest = std::max(strongest, pulse.intensity); });
    // One long roll is worth 3 units, as the test above shows. Three would leave the horse at -9,
    // short of the finish at -11.3; the fourth takes it there.
    for (int i = 0; i < 4; ++i) hand.Roll({0, LongSwipe}, 1.6f);
    EXPECT_TRUE(hand.game.RunUntil([&] { return hand.game.Get<BallRaceGameplayManager>().Completed(); }, 4));
    EXPECT_TRUE(elsewhere.IsActive()) << "the finish cancels only the game's own tweens";
    EXPECT_LE(strongest, 1.0f);
    hand.game.RunFor(1.2f);
    EXPECT_FLOAT_EQ(hand.HorseX(), -11.3f) << "the horse runs on to the finish after the win is declared";
    EXPECT_EQ(hand.game.RunFor(3), Outcome::Won);
}

TEST(BallRace, ARivalsFinishLosesAndLeavesTweensOutsideTheGame) {
    Playtest game{Game};
    SceneObject& outside = World::Current().Root().AddChild("Outside");
    const Tween elsewhere = Tween::Value(outside, 0.0f, 1.0f, 300);
    // No ball is rolled here, so the rivals race on until one finishes. The outside tween lasts
    // 300 s, beyond this wait's limit of 200, so it can't run out by itself first.
    EXPECT_TRUE(game.RunUntil([&] { return game.Shows("SecondChanceRetryPopup"); }, 200));
    EXPECT_TRUE(elsewhere.IsActive());
    const auto rivals = game.GetPlayer().FindAll("RivalHorse");
    EXPECT_TRUE(std::ranges::any_of(rivals, [](const SceneObject* horse) { return horse->Position().x <= -11.2f; }));
    EXPECT_GT(game.GetPlayer().Find("PlayerHorse").Position().x, -11.2f);
}

TEST(BallRace, ANewScoreFlashEndsTheOneBefore) {
    Playtest game{Game};
    game.RunFor(0.5f);
    auto& bulbs = game.Get<BulbManager>();
    const auto anyLit = [&](Color color) {
        return std::ranges::any_of(game.GetPlayer().FindAll("Bulbs"), [&](const SceneObject* row) {
            const auto models = const_cast<SceneObject*>(row)->FindAllInChildren<Model>();
            return std::ranges::any_of(models, [&](const Ref<Model>& bulb) { return bulb->material.color == color; });
        });
    };
    bulbs.OnScoreCondition(HoleColor::Yellow);
    game.RunFor(0.3f);
    EXPECT_TRUE(anyLit(Palette::Sun));
    bulbs.OnScoreCondition(HoleColor::Red);
    game.RunFor(0.3f);
    EXPECT_TRUE(anyLit(Palette::Red));
    // A flash is dark between its blinks, so a single look could miss a yellow one that still
    // runs. The second look comes 0.3 + 0.3 + 0.18 = 0.78 s after yellow began.
    EXPECT_FALSE(anyLit(Palette::Sun));
    game.RunFor(0.18f);  // When the first flash would light again.
    EXPECT_FALSE(anyLit(Palette::Sun));
}

}  // namespace
}  // namespace BallRace
