#include <gtest/gtest.h>

#include "minigames/set2/egg_balance/Levels.h"
#include "minigames/set2/egg_balance/Rules.h"
#include "minigames/set2/egg_balance/Tuning.h"
#include "playtest/Playtest.h"

namespace {

using namespace EggBalance;

constexpr auto Game = MiniGameTypes::EggBalance;
const Vec2 LeftThumb{270, 900};
const Vec2 RightThumb{810, 900};
const Vec2 Middle{540, 900};
/// Long enough for a tap's whole turn, as a person's finger stays down.
constexpr float HoldSeconds = 0.13f;

/// The side whose hint is open, as the player sees it: -1 left, 1 right, 0 none.
int OpenHint(const Player& player) {
    for (const auto& [name, side] : {std::pair{"TapLeft/Face", -1}, std::pair{"TapRight/Face", 1}}) {
        const SceneObject* face = player.See(name);
        if (face && face->LocalScale().x > 0.6f) return side;
    }
    return 0;
}

/// Taps to start, then answers each tip on the side the hint opens, a reaction time after it opens.
Routine Win(Player& player) {
    while (player.Playing() && !player.See("Hint")) co_await NextFrame();
    co_await player.React();
    co_await player.Tap(Middle);
    Delayed<int> seen;
    while (player.Playing()) {
        co_await NextFrame();
        const int side = seen(OpenHint(player));
        if (side == 0 || OpenHint(player) != side) continue;
        co_await player.Press(side < 0 ? LeftThumb : RightThumb);
        co_await RealSeconds(HoldSeconds);
        co_await player.Release();
        co_await RealSeconds(0.12f);
    }
}

/// Taps to start, and lets the egg fall.
Routine Lose(Player& player) {
    while (player.Playing() && !player.See("Hint")) co_await NextFrame();
    co_await player.React();
    co_await player.Tap(Middle);
    while (player.Playing()) co_await NextFrame();
}

const Listed<Bots> bots{{Game, Win, Lose}};

Routine Lift(Player& player) { co_await player.Release(); }

/// A walk under way, and every outcome its rules give.
struct Stroll {
    Playtest game;
    std::vector<bool> decided;

    explicit Stroll(int level = 0) : game(Game, level) {
        EXPECT_TRUE(game.RunToPlay());
        Rules().Decided.Add(&Rules().Object(), [this](bool won) { decided.push_back(won); });
    }
    EggBalanceLevelManager& Rules() { return game.Get<EggBalanceLevelManager>(); }
    EggBalanceBarController& Bar() { return game.Get<EggBalanceBarController>(); }
    EggBalanceCharacterBehaviour& Walker() { return game.Get<EggBalanceCharacterBehaviour>(); }
    void Start() {
        game.Tap(Middle);
        game.RunFor(0.05f);
    }
    /// Until the bar has tipped and drifts.
    void AwaitTip() {
        ASSERT_TRUE(game.RunUntil([this] { return Walker().ReadyToTap(); }, 3));
    }
    /// A tap held long enough for its whole turn.
    void Tap(bool left) {
        game.Do(game.GetPlayer().Press(left ? LeftThumb : RightThumb));
        game.RunFor(HoldSeconds);
        game.Do(Lift(game.GetPlayer()));
    }
};

TEST(EggBalance, TheFirstTapStartsTheWalkAndTurnsNothing) {
    Stroll stroll;
    stroll.game.RunFor(1);
    EXPECT_FALSE(stroll.Walker().IsWalking);
    stroll.Tap(true);
    EXPECT_FLOAT_EQ(stroll.Bar().Angle(), 0);
    EXPECT_TRUE(stroll.Walker().IsWalking);
    EXPECT_FALSE(stroll.game.Shows("Hint"));
}

TEST(EggBalance, ATipIsAnsweredOnTheOtherSideAndTheWrongSideTipsItFurther) {
    Stroll stroll;
    stroll.Start();
    stroll.AwaitTip();
    const float tipped = stroll.Bar().Angle();
    const bool lefty = tipped > 0;
    EXPECT_NEAR(std::abs(tipped), Walks[0].tipped, Tuning::TipWindow + 0.5f);
    EXPECT_TRUE(stroll.game.Shows(lefty ? "TapRight" : "TapLeft"));
    stroll.Tap(lefty);  // The low side: further over.
    EXPECT_GT(std::abs(stroll.Bar().Angle()), std::abs(tipped) + 8);
    // Back the other way, until the balance is found and the walk goes straight on.
    while (stroll.Walker().ReadyToTap() && stroll.decided.empty()) stroll.Tap(!lefty);
    EXPECT_TRUE(stroll.decided.empty());
    EXPECT_EQ(stroll.Walker().CurrentWalk, WalkState::Normal);
    EXPECT_LT(std::abs(stroll.Bar().Angle()), Walks[0].balanced + Tuning::TapWindow);
}

TEST(EggBalance, TapsWhileBalancedDoNothingAndAHeldFingerStopsTheDrift) {
    Stroll stroll;
    stroll.Start();
    stroll.Tap(true);  // Balanced still: ignored.
    EXPECT_FLOAT_EQ(stroll.Bar().Angle(), 0);
    stroll.AwaitTip();
    // A tap on the low side, further over, and the finger kept down.
    const bool lefty = stroll.Bar().Angle() > 0;
    stroll.game.Do(stroll.game.GetPlayer().Press(lefty ? LeftThumb : RightThumb));
    stroll.game.RunFor(Tuning::TapSeconds + 0.05f);
    const float held = stroll.Bar().Angle();
    stroll.game.RunFor(3);
    EXPECT_FLOAT_EQ(stroll.Bar().Angle(), held);
    stroll.game.Do(Lift(stroll.game.GetPlayer()));
    stroll.game.RunFor(0.5f);
    EXPECT_GT(std::abs(stroll.Bar().Angle()), std::abs(held) + 5);
}

TEST(EggBalance, ALongFrameCannotStepOverTheBalance) {
    Stroll stroll;
    stroll.Start();
    stroll.AwaitTip();
    const bool lefty = stroll.Bar().Angle() > 0;
    // The bar just short of where the balance counts, then a tap's whole turn in one long frame, which jumps from
    // one side of the balanced angle to the other without landing near it.
    const float shortOf = Walks[0].balanced + Tuning::TapWindow + 1;
    stroll.Bar().ChangeBar(!lefty, std::abs(stroll.Bar().Angle()) - shortOf);
    stroll.game.RunFor(0.2f);
    ASSERT_TRUE(stroll.Walker().ReadyToTap());
    ASSERT_NEAR(std::abs(stroll.Bar().Angle()), shortOf, 0.01f);
    Time::SetScale(Tuning::TapSeconds * 60 + 1);
    stroll.Bar().ChangeBar(!lefty, Tuning::TapDegrees);
    stroll.game.Step();
    Time::SetScale(1);
    // It landed past the balanced angle's window, on the far side of the middle.
    EXPECT_LT((lefty ? 1 : -1) * stroll.Bar().Angle(), Walks[0].balanced - Tuning::TapWindow);
    EXPECT_FALSE(stroll.Walker().ReadyToTap());
    EXPECT_EQ(stroll.Walker().CurrentWalk, WalkState::Normal);
}

TEST(EggBalance, LeftAloneTheEggFallsAndTheWalkerTumblesThatWay) {
    Stroll stroll;
    stroll.Start();
    stroll.AwaitTip();
    const bool lefty = stroll.Bar().Angle() > 0;
    stroll.game.RunFor((Walks[0].fall - Walks[0].tipped) / Tuning::DriftRate + 0.3f);
    EXPECT_EQ(stroll.decided, std::vector{false});
    EXPECT_TRUE(stroll.game.GetPlayer().Find("Peg").Get<Animator>().IsIn(lefty ? Art::PegKey::TumbleLeft
                                                                               : Art::PegKey::TumbleRight));
    EXPECT_TRUE(stroll.game.RunUntil([&] { return stroll.game.Shows("Splat"); }, 1));
}

}  // namespace
