/*
 * Plays the thumb duel through simulated touches and checks how strikes, pins, warnings and rounds
 * come out. Two bots play whole games, reading only what the scene shows: the rival's thumb and
 * the count before a round. The tests mostly start from a shared fixture that has already run to
 * round one, then press, tap or lift and read the scores, hand states and callouts. Where a test
 * needs the rival's thumb down at a known moment, it calls CharacterAtDownPosition itself rather
 * than wait for the animation.
 */
#include <gtest/gtest.h>

#include "minigames/common/Callout.h"
#include "minigames/set3/finger_wrestling/Rules.h"
#include "minigames/set3/finger_wrestling/Tuning.h"
#include "playtest/Playtest.h"

namespace FingerWrist {
namespace {

constexpr auto Game = MiniGameTypes::FingerWrestling;
constexpr Vec2 Anywhere{270, 620};

Routine Lifted(Player& player) { co_await player.Release(); }
/// The rival's thumb tip under this height over the thumb's root, in lengths of the thumb's first joint, lies over to
/// strike: a feint dips less.
constexpr float DownBelow = 0.55f;

bool Warned(const Player& player) { return player.See("WarningSign/Warning") != nullptr; }
bool Counting(const Player& player) { return player.See("ReadySetGo/Word") != nullptr; }
// Dividing the tip's height by its distance from the root gives the sine of the thumb's angle, so
// the size of the hand does not matter. Upright gives 1 and level gives 0; the 0.55 limit is about
// 33 degrees above level.
float RivalThumb(const Player& player) {
    const Vec3 tip = player.Find("RivalHand/Side/Glove/Hand/Thumb/Tip").Position();
    const Vec3 root = player.Find("RivalHand/Side/Glove/Hand/Thumb").Position();
    return (tip.y - root.y) / Length(tip - root);
}
bool RivalDown(const Player& player) { return RivalThumb(player) < DownBelow; }

/// Never holds: taps once each time the rival's thumb is seen down, a reaction after it goes down.
Routine Win(Player& player) {
    // Has to be fed on every pass, so that what comes out is the thumb as it was seen a reaction
    // earlier.
    Delayed<bool> seenDown;
    bool tapped = false;
    while (player.Playing()) {
        const bool down = seenDown(RivalDown(player));
        if (down && !tapped) {
            // Set before the tap, so one dip earns one tap. The pass after it finds the flag set
            // and goes on to NextFrame, and only seeing the thumb up again clears it.
            tapped = true;
            co_await player.Tap(Anywhere);
            continue;
        }
        if (!down) tapped = false;
        co_await NextFrame();
    }
}

/// Presses as each round starts and holds on, so the thumb lies down for the rival to pin.
Routine Lose(Player& player) {
    while (player.Playing()) {
        while (player.Playing() && !Counting(player)) co_await NextFrame();
        // The finger still held from the last round must come up here: one held since before the
        // go does not strike, so the press below has to be a new one.
        co_await player.Release();
        while (player.Playing() && Counting(player)) co_await NextFrame();
        co_await player.React();
        co_await player.Press(Anywhere);
    }
}

const Listed<Bots> bots{{Game, Win, Lose}};

/// A duel with its first round under way.
struct Duel {
    // Must stay the first member: the references below are taken from it, and members are
    // initialised in the order they are declared.
    Playtest game{Game};
    FingerWrestGameplay& rules = game.Get<FingerWrestGameplay>();
    EnemyIntelligence& ai = game.Get<EnemyIntelligence>();
    ScoreController& score = game.Get<ScoreController>();
    Player& player = game.GetPlayer();

    Duel() {
        // EXPECT rather than ASSERT, because a fatal assertion returns from its function with a
        // value, which a constructor cannot do.
        EXPECT_TRUE(game.RunUntil([this] { return rules.Rounds() == 1; }, 6));
    }
    void Tap() { game.Do(player.Tap(Anywhere)); }
    void Press() { game.Do(player.Press(Anywhere)); }
    void Lift() { game.Do(Lifted(player)); }
    void ToWarning() {
        // A failure here leaves only this helper; the calling test carries on after it.
        ASSERT_TRUE(game.RunUntil([this] { return Warned(player); }, 10));
    }
    /// Runs until the rival's strike has been made, and gives how long the warning showed before it.
    float ToStrike() {
        float shown = 0;
        // The five second cap ends the loop if the warning never goes. With no warning showing at
        // the call, the result is 0.
        while (Warned(player) && shown < 5) {
            game.Step();
            shown += Time::Step;
        }
        return shown;
    }
};

TEST(FingerWrestling, AStrikeLandsOnlyOnAThumbThatIsDown) {
    struct Case {
        bool rivalDown;
        int rivalHearts;
        HandState rival;
    };
    // Scores are hearts left, counted down from WinnerScore: a miss leaves the rival's as they
    // were, a pin takes one.
    for (const Case& c :
         {Case{false, Tuning::WinnerScore, HandState::Release}, Case{true, Tuning::WinnerScore - 1, HandState::Hurt}}) {
        Duel duel;
        if (c.rivalDown) duel.rules.Enemy().CharacterAtDownPosition();
        duel.Tap();
        EXPECT_EQ(duel.score.EnemyScore(), c.rivalHearts) << c.rivalDown;
        EXPECT_EQ(duel.score.PlayerScore(), Tuning::WinnerScore) << c.rivalDown;
        EXPECT_EQ(duel.rules.Enemy().CurrentState(), c.rival) << "a miss sends the rival's thumb up";
        EXPECT_EQ(duel.rules.Player().movementEnabled, !c.rivalDown) << "a pin ends the round";
    }
}

TEST(FingerWrestling, TheRivalsStrikeCatchesAThumbHeldDownAndMissesOneLiftedInTime) {
    for (const bool lifts : {false, true}) {
        Duel duel;
        duel.Press();
        // The press needs a moment before the thumb counts as down.
        duel.game.RunFor(0.1f);
        ASSERT_TRUE(duel.rules.Player().nowVulnerable) << "the thumb is down while the finger is";
        duel.ToWarning();
        EXPECT_EQ(duel.ai.CurrentAction(), AiAction::Attack) << "a thumb that is down is always struck at";
        if (lifts) duel.Lift();
        // Measured with and without the lift, as the warning must last at least half a second
        // beyond a player's reaction either way.
        EXPECT_GE(duel.ToStrike(), Player::ReactionSeconds + 0.5f) << "the warning leaves time to read it";
        EXPECT_EQ(duel.score.PlayerScore(), Tuning::WinnerScore - (lifts ? 0 : 1)) << lifts;
        if (lifts) {
            EXPECT_EQ(duel.ai.CurrentAction(), AiAction::ReleaseWithNewDecision);
            EXPECT_EQ(duel.rules.Player().CurrentState(), HandState::Release) << "the miss sends the thumb up again";
            // Just past the reflex time the rival's thumb is up again and it is choosing its next
            // action.
            duel.game.RunFor(Tuning::DodgeReflexTime + 0.05f);
            EXPECT_EQ(duel.rules.Enemy().CurrentState(), HandState::Release);
            EXPECT_EQ(duel.ai.CurrentAction(), AiAction::GiveDecision);
        }
    }
}

TEST(FingerWrestling, PressesBeforeTheGoDoNothingAndAFingerHeldSinceThenDoesNotStrike) {
    Playtest game{Game};
    auto& rules = game.Get<FingerWrestGameplay>();
    ASSERT_TRUE(game.RunUntil([&] { return Counting(game.GetPlayer()); }, 3));
    game.Do(game.GetPlayer().Press(Anywhere));
    ASSERT_TRUE(game.RunUntil([&] { return rules.Rounds() == 1; }, 4));
    // Time enough for the held finger to act if it were going to.
    game.RunFor(0.3f);
    EXPECT_EQ(rules.Player().CurrentState(), HandState::Ready);
    EXPECT_FALSE(rules.Player().nowVulnerable);
    // Without this lift the next press would not be a new one.
    game.Do(Lifted(game.GetPlayer()));
    game.Do(game.GetPlayer().Press(Anywhere));
    EXPECT_EQ(rules.Player().CurrentState(), HandState::Attack) << "a new press strikes";
}

TEST(FingerWrestling, EveryPressIsAnsweredAtOnceAndAPinSaysWhy) {
    const auto said = [](const Player& player) { return player.Find("Say").Get<Callout>().Said(); };
    {
        Playtest game{Game};
        ASSERT_TRUE(game.RunUntil([&] { return Counting(game.GetPlayer()); }, 3));
        game.Tap(Anywhere);
        EXPECT_EQ(said(game.GetPlayer()), "Wait for Go!") << "a press before the go";
    }
    {
        Duel duel;
        duel.Tap();
        EXPECT_EQ(said(duel.player), "Missed! Their thumb was up") << "a strike at a thumb that is up";
    }
    {
        Duel duel;
        duel.rules.Enemy().CharacterAtDownPosition();
        duel.Tap();
        EXPECT_EQ(said(duel.player), "You pinned them!");
    }
    {
        Duel duel;
        duel.Press();
        duel.ToWarning();
        duel.ToStrike();
        ASSERT_EQ(duel.score.PlayerScore(), Tuning::WinnerScore - 1);
        EXPECT_EQ(said(duel.player), "Pinned! Lift after each strike") << "a thumb held down";
        // Steps through the whole pause, so a callout cleared or replaced early would show up.
        duel.game.RunFor(Tuning::RoundPauseSeconds);
        EXPECT_EQ(said(duel.player), "Pinned! Lift after each strike") << "it stands through the pause";
    }
}

TEST(FingerWrestling, AThumbLiftedFromItsDownPositionTicksOnce) {
    for (const bool down : {false, true}) {
        Duel duel;
        int ticks = 0;
        Haptics::Pulsed.Add(&duel.game, [&](const HapticPulse& pulse) { ticks += pulse.preset == HapticTypes::None; });
        duel.Press();
        // Skipping this wait lifts the finger before the thumb has reached its down position, the
        // case that must give no tick.
        if (down) duel.game.RunFor(0.1f);
        // Drops whatever the press itself pulsed, leaving only the lift to be counted.
        ticks = 0;
        duel.Lift();
        EXPECT_EQ(ticks, down ? 1 : 0) << down;
        EXPECT_FALSE(duel.rules.Player().nowVulnerable);
    }
}

// A round won while a strike is announced takes the warning down with it: it does not hang on, false, through the
// pause and the next count.
TEST(FingerWrestling, TheWarningGoesWhenTheRivalStops) {
    Duel duel;
    duel.ToWarning();
    // Pinned while the warning shows: the rival's thumb is down, as its clip would say.
    duel.rules.Enemy().CharacterAtDownPosition();
    duel.Tap();
    ASSERT_EQ(duel.score.EnemyScore(), Tuning::WinnerScore - 1);
    EXPECT_FALSE(Warned(duel.player));
    bool shown = false;
    // The condition doubles as a watcher: it is evaluated as the game runs and remembers any sight
    // of the warning, even a brief one. The result of the run is not used, so the round is checked
    // afterwards.
    duel.game.RunUntil(
        [&] {
            shown |= Warned(duel.player);
            return duel.rules.Rounds() == 2;
        },
        6);
    EXPECT_EQ(duel.rules.Rounds(), 2);
    EXPECT_FALSE(shown) << "the warning showed between rounds";
    EXPECT_EQ(duel.ai.CurrentAction(), AiAction::GiveDecision) << "the next round starts with a fresh choice";
}

TEST(FingerWrestling, TheLastHeartEndsTheDuelWithItsEndPoses) {
    Duel duel;
    // One pin a round takes one heart, so the rival reaches 0 in round WinnerScore.
    for (int round = 1; round <= Tuning::WinnerScore; ++round) {
        ASSERT_TRUE(duel.game.RunUntil([&] { return duel.rules.Rounds() == round; }, 8)) << round;
        duel.rules.Enemy().CharacterAtDownPosition();
        duel.Tap();
    }
    EXPECT_EQ(duel.score.EnemyScore(), 0);
    ASSERT_TRUE(duel.game.RunUntil([&] { return duel.rules.HasOutcome(); }, Tuning::EndSeconds + 0.1f));
    EXPECT_EQ(duel.rules.Player().CurrentState(), HandState::WinGame);
    EXPECT_EQ(duel.rules.Enemy().CurrentState(), HandState::Lose);
    // No further round was counted after the last pin.
    EXPECT_EQ(duel.rules.Rounds(), Tuning::WinnerScore);
    EXPECT_EQ(duel.game.RunFor(3), Outcome::Won);
}

}  // namespace
}  // namespace FingerWrist
