#include <gtest/gtest.h>

#include "engine/input/Haptics.h"
#include "minigames/set1/bullseye/Levels.h"
#include "minigames/set1/bullseye/Rules.h"
#include "minigames/set1/bullseye/Tuning.h"
#include "playtest/Playtest.h"

namespace Bullseye {
namespace {

using namespace Tuning;

constexpr auto Game = MiniGameTypes::Bullseye;

/// Lifts a finger once to start, then holds it down and slides it so that the aim, as the player feels it from the
/// finger's own travel, follows the target as it was seen a reaction ago.
Routine Win(Player& player) {
    const Vec2 rest{Screen::Width / 2, Screen::Height * 0.35f};
    co_await player.Tap(rest);
    co_await player.React();
    co_await player.Press(rest);
    Delayed<float> seenTarget;
    const SceneObject& aim = player.Find("AimPoint");
    // What a drag of one pixel does to the aim, learnt by the hand: the stall is the width of the jet's reach.
    float aimX = aim.Position().x;
    Vec2 finger = rest;
    while (player.Playing()) {
        const float target = seenTarget(player.Find("Target").Position().x);
        const Vec2 want = finger + Vec2{(target - aimX) / StepSize, 0};
        co_await player.Steer(want);
        const Vec2 moved = player.IsDown() ? player.FingerAt() : finger;
        aimX += (moved.x - finger.x) * StepSize;
        finger = moved;
    }
}

/// Lifts a finger once to start, then sprays the board beside the target's line, and lets the time run out.
Routine Lose(Player& player) {
    const Vec2 rest{Screen::Width / 2, Screen::Height * 0.35f};
    co_await player.Tap(rest);
    co_await player.React();
    co_await player.Press(rest);
    while (player.Playing()) {
        const float target = player.Find("Target").Position().x;
        co_await player.Steer(rest + Vec2{target > 0 ? -400.0f : 400.0f, 0});
    }
}

const Listed<Bots> bots{{Game, Win, Lose}};

/// A test's hand on the stall, after the lift of a finger that starts it.
struct Booth {
    explicit Booth(int level = 0) : game(Game, level) {
        game.Tap(rest);
        game.RunFor(0.1f);
    }
    float AimX() const { return player.Find("AimPoint").Position().x; }
    float TargetX() const { return player.Find("Target").Position().x; }
    float BalloonSize() const { return game.Get<BullseyeBalloonController>().Size(); }
    /// Puts a finger down and slides it until the aim is at `x`.
    void HoldAt(float x) {
        if (!player.IsDown()) game.Do(player.Press(rest));
        game.Do(player.DragTo(player.FingerAt() + Vec2{(x - AimX()) / StepSize, 0}, 3000));
    }
    void Release() {
        game.Do([](Player& hand) -> Routine { co_await hand.Release(); }(player));
    }

    Playtest game;
    Player& player = game.GetPlayer();
    const Vec2 rest{Screen::Width / 2, Screen::Height * 0.35f};
};

TEST(Bullseye, TheJetBlowsTheBalloonUpOnlyOnTheTargetAndStopsAtTheRelease) {
    Booth booth;
    booth.game.RunFor(Stalls[0].moveTime + 0.1f);
    // Off the target, the jet sprays the board.
    booth.HoldAt(booth.TargetX() > 0 ? -10.0f : 10.0f);
    booth.game.RunFor(1);
    EXPECT_FLOAT_EQ(booth.BalloonSize(), 1);
    booth.HoldAt(booth.TargetX());
    booth.game.RunFor(CheckDelay + 0.2f);
    const float grown = booth.BalloonSize();
    EXPECT_GT(grown, 1);
    booth.Release();
    booth.game.RunFor(CheckDelay + 0.1f);
    EXPECT_NEAR(booth.BalloonSize(), grown, Stalls[0].blowUpSize * 2);
}

TEST(Bullseye, ALetGoJustAfterABuzzLeavesTheNextSprayBuzzing) {
    Booth booth;
    booth.game.RunFor(Stalls[0].moveTime + 0.1f);
    int buzzes = 0;
    Haptics::Pulsed.Add(&booth.game, [&](const HapticPulse&) { ++buzzes; });
    booth.HoldAt(booth.TargetX());
    ASSERT_TRUE(booth.game.RunUntil([&] { return buzzes > 0; }, 1));
    booth.Release();
    booth.game.RunFor(0.5f);
    buzzes = 0;
    booth.HoldAt(booth.TargetX());
    booth.game.RunFor(CheckDelay + 0.2f);
    EXPECT_GT(buzzes, 0);
}

TEST(Bullseye, EveryRestingPointOfEveryStallLiesOnTheLineThatTheGunAimsAlong) {
    for (int level = 0; level < int(std::size(Stalls)); ++level) {
        Booth booth{level};
        const Vec3 aim = booth.player.Find("AimPoint").Position();
        for (const SceneObject* point : booth.player.FindAll("Point")) {
            EXPECT_FLOAT_EQ(point->Position().y, aim.y) << "level " << level;
            EXPECT_FLOAT_EQ(point->Position().z, aim.z) << "level " << level;
            // The aim reaches it, and no further than the far points.
            booth.HoldAt(point->Position().x);
            EXPECT_NEAR(booth.AimX(), point->Position().x, StepSize) << "level " << level;
        }
        booth.HoldAt(1000);
        EXPECT_LT(booth.AimX(), 1000);
        EXPECT_GE(booth.AimX(), std::ranges::max(Stalls[level].points) * 0.99f);
    }
}

}  // namespace
}  // namespace Bullseye
