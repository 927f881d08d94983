/*
 * Plays a two-stage tapping game, first steadying a wobbling crosshair and then filling a throw
 * bar against a count, with two bots and a set of tests. Both stages are recognised by what the
 * player can see. The tests share a fixture that waits for the aim to begin, so each starts from a
 * live crosshair, and those about the throw must first steady the aim. Time moves only as the game
 * is run or a tap is done, so the order of those calls decides what is measured.
 */
#include <gtest/gtest.h>

#include "art/Peg.h"
#include "minigames/set2/ddakji/Rules.h"
#include "minigames/set2/ddakji/Tuning.h"
#include "playtest/Playtest.h"

namespace Ddakji {
namespace {

constexpr auto Game = MiniGameTypes::Ddakji;
const Vec2 Thumb{560, 900};

bool Aiming(const Player& player) { return player.See("Crosshair") != nullptr; }
bool Throwing(const Player& player) { return player.See("ThrowBar") != nullptr; }

/// Taps as fast as a hand can from the moment the crosshair shows until the throw bar has gone.
Routine Win(Player& player) {
    while (player.Playing()) {
        if (!Aiming(player) && !Throwing(player)) {
            co_await NextFrame();
            continue;
        }
        // One reaction covers both stages if the throw bar shows as soon as the crosshair goes; a
        // gap with neither on screen ends the inner loop and costs another reaction.
        co_await player.React();
        while (player.Playing() && (Aiming(player) || Throwing(player))) co_await player.Tap(Thumb);
    }
}

/// Taps the aim steady, a reaction late at either end, and then leaves the throw to the clock.
Routine Lose(Player& player) {
    Delayed<bool> aiming;
    while (player.Playing()) {
        // The delay is fed the present view on each pass and answers with an older one, so tapping
        // both starts and stops late.
        if (aiming(Aiming(player))) {
            co_await player.Tap(Thumb);
        } else {
            co_await NextFrame();
        }
    }
}

const Listed<Bots> bots{{Game, Win, Lose}};

/// A test's thumb on a fresh game.
struct Yard {
    Yard() {
        // EXPECT, since gtest's ASSERT returns from the function and can't be used in a
        // constructor. A failed wait therefore still lets the test body run.
        EXPECT_TRUE(game.RunUntil([&] { return Aiming(player); }, 6)) << "the aim starts after the glide in";
    }

    Envelope& Aim() const { return game.Get<Envelope>(); }
    ThrowBar& Throw() const { return game.Get<ThrowBar>(); }
    const std::string& Count() const { return player.Find("Count/Seconds").Get<Label>().text; }
    /// Taps at `rate` a second until the aim is done, or for `seconds` at most: whether it was done.
    bool SteadyTheAim(float rate = Player::TapsASecond, float seconds = 10) {
        // The condition itself does the tapping. It looks for the crosshair before each tap, so no
        // tap spills over into the throw.
        return game.RunUntil(
            [&] {
                if (!Aiming(player)) return true;
                game.Do(player.Tap(Thumb));
                // A tap is taken to fill 1 / TapsASecond itself, so only the rest of the interval
                // is waited: nothing at the default rate. A rate above TapsASecond would make this
                // negative.
                game.RunFor(1 / rate - 1.0f / Player::TapsASecond);
                return false;
            },
            seconds);
    }
    /// Taps at `rate` a second for `seconds`, or until the level ends, with its outcome.
    Outcome TapFor(float rate, float seconds) {
        const double start = Time::RealNow();
        const std::size_t before = game.Outcomes().size();
        for (int tap = 0; tap < int(rate * seconds); ++tap) {
            // Taps are due at fixed times from the start, so lateness doesn't add up: at 8 a
            // second they fall at 0, 0.125, 0.25 and so on.
            game.RunUntil([&] { return Time::RealNow() >= start + tap / rate; }, 1);
            game.Do(player.Tap(Thumb));
            // Only an outcome added since the call began counts. One that comes after the last tap
            // is not waited for, so callers run the game on.
            if (game.Outcomes().size() > before) return game.Outcomes().back();
        }
        return Outcome::Open;
    }

    // Must stay above player, which is initialised from it.
    Playtest game{Game};
    Player& player = game.GetPlayer();
};

TEST(Ddakji, WithoutTapsTheCrosshairWobblesTheTileWideForEverAndNothingIsThrown) {
    Yard yard;
    const Vec3 middle = yard.player.Find("Tiles/Aim").Position();
    float widest = 0;
    yard.game.FrameEnded.Add(
        &yard.game, [&] { widest = std::max(widest, Length(yard.player.Find("Crosshair").Position() - middle)); });
    EXPECT_EQ(yard.game.RunFor(20), Outcome::Open);
    EXPECT_TRUE(Aiming(yard.player));
    EXPECT_FALSE(Throwing(yard.player));
    // The wobble reaches its full width on two axes at once, so the farthest point is a corner: a
    // reach of 1 each way gives about 1.41.
    EXPECT_NEAR(widest, Tuning::WobbleReach * std::sqrt(2.0f), 0.02f);
    EXPECT_EQ(yard.Aim().PumpValue(), 0);
    EXPECT_TRUE(yard.player.See("TapHint"));
}

TEST(Ddakji, TappingSteadiesTheAimAndTheTileIsThrownWhereTheCrosshairStoodAsItEnded) {
    Yard yard;
    std::optional<Vec3> aimed;
    yard.Aim().StageCompleted.Add(&yard.game, [&](int stage, Vec3 at) {
        EXPECT_EQ(stage, 1);
        aimed = at;
    });
    ASSERT_TRUE(yard.SteadyTheAim());
    ASSERT_TRUE(aimed);
    EXPECT_TRUE(Throwing(yard.player));
    EXPECT_EQ(yard.Count(), "00:09") << "the whole seconds left, cut, a moment after the ten began";
    EXPECT_EQ(yard.Throw().PumpValue(), 0) << "the tap that ended the aim is not the throw's";
    // The steadied wobble is narrow: the tile lands well inside the rival's.
    EXPECT_LT(Length(*aimed - yard.player.Find("Tiles/Aim").Position()), 0.5f * Tuning::TileSize);
    ASSERT_TRUE(yard.game.RunUntil(
        [&] {
            // Checked again after the tap, so tapping stops with the one that ends the stage.
            if (!yard.Throw().StageFinished()) yard.game.Do(yard.player.Tap(Thumb));
            return yard.Throw().StageFinished();
        },
        4));
    yard.game.RunFor(1.5f);
    EXPECT_NEAR(Length(yard.player.Find("PlayerTile").Position() - *aimed), 0, 0.7f);
}

TEST(Ddakji, APersonTappingThreeTimesASecondSteadiesTheAimSoonAndTappingSlowerThanItDrainsNever) {
    const struct {
        float rate;  ///< Taps a second.
        float seconds;
        // The slowest play has the most taps, about 45 against 32 and 30, yet fails: the drain
        // between taps decides, not their number.
        bool steadied;
    } plays[] = {{8, 4, true}, {3, 10, true}, {1.5f, 30, false}};
    for (const auto& play : plays) {
        Yard yard;
        EXPECT_EQ(yard.SteadyTheAim(play.rate, play.seconds), play.steadied) << play.rate;
    }
}

TEST(Ddakji, ThrowTapsFastEnoughWinAndTooSlowLetTheCountRunOut) {
    const struct {
        float rate;  ///< Taps a second.
        bool won;
    } plays[] = {{8, true}, {3, true}, {1.5f, false}};
    for (const auto& play : plays) {
        Yard yard;
        ASSERT_TRUE(yard.SteadyTheAim());
        Outcome outcome = yard.TapFor(play.rate, Tuning::ThrowSeconds + 0.5f);
        // The win may come only after the last tap. A loss stays Open while the second chance is
        // offered, so the popup is checked as well.
        if (outcome == Outcome::Open) outcome = yard.game.RunFor(6);
        EXPECT_EQ(outcome, play.won ? Outcome::Won : Outcome::Open) << play.rate;
        EXPECT_EQ(yard.game.Shows("SecondChanceRetryPopup"), !play.won) << play.rate;
    }
}

TEST(Ddakji, TheCountRunsFromTenToNoughtTurnsRedAtTheEndAndTheSecondChanceComesAsTheTilesSettle) {
    Yard yard;
    ASSERT_TRUE(yard.SteadyTheAim());
    const Color chalk = yard.player.Find("Count/Seconds").Get<Label>().color;
    // From ten, 8.5 seconds leave about 1.5, cut to 1; one more second leaves about 0.5, cut to 0
    // with time still running.
    yard.game.RunFor(8.5f);
    EXPECT_EQ(yard.Count(), "00:01");
    yard.game.RunFor(1);
    EXPECT_EQ(yard.Count(), "00:00") << "the last second reads nought";
    EXPECT_EQ(yard.player.Find("Count/Seconds").Get<Label>().color, chalk) << "red only when the time is out";
    ASSERT_TRUE(yard.game.RunUntil([&] { return yard.Throw().StageFinished(); }, 1));
    EXPECT_EQ(yard.Count(), "00:00");
    EXPECT_EQ(yard.player.Find("Count/Seconds").Get<Label>().color, Palette::Red);
    EXPECT_FALSE(Throwing(yard.player));

    // Taps now count for nothing.
    const float pump = yard.Throw().PumpValue();
    yard.TapFor(Player::TapsASecond, 0.5f);
    EXPECT_EQ(yard.Throw().PumpValue(), pump);

    bool settled = false;
    // StageFinished turns true when the time is out, but this event follows later, so it can still
    // be caught after the half second of taps.
    yard.game.Get<ThrowBar>().StageCompleted.Add(&yard.game, [&] { settled = true; });
    ASSERT_TRUE(yard.game.RunUntil([&] { return settled; }, 3));
    yard.game.Step();
    yard.game.Step();
    EXPECT_TRUE(yard.game.Shows("SecondChanceRetryPopup")) << "at once";
    EXPECT_EQ(yard.player.Find("Rival").Get<Art::Peg>().GetAnimator().StateName(), NameOf(EnemyKey::Win));
}

TEST(Ddakji, TheTilesEndCueCountsOnlyAfterTheThrowStageHasEnded) {
    Yard yard;
    auto& tileCues = yard.player.Find("Tiles").Get<Utilities::AnimEventTriggerDetector>();
    tileCues.OnAnimEvent(NameOf(ThrowCue::End));  // During the aim.
    ASSERT_TRUE(yard.SteadyTheAim());
    tileCues.OnAnimEvent(NameOf(ThrowCue::End));  // During the throw.
    EXPECT_EQ(yard.game.RunFor(1), Outcome::Open);
    EXPECT_TRUE(Throwing(yard.player));
    Outcome outcome = yard.TapFor(Player::TapsASecond, 4);
    if (outcome == Outcome::Open) outcome = yard.game.RunFor(6);
    EXPECT_EQ(outcome, Outcome::Won) << "the early cues did not end it as a loss";
}

TEST(Ddakji, ASecondFingerPressedWhileTheFirstIsDownIsNoTap) {
    Yard yard;
    yard.game.Do(yard.player.Press(Thumb, 0));
    // The first finger's press counts as one tap; the tolerance allows for what drains meanwhile.
    EXPECT_NEAR(yard.Aim().PumpValue(), Tuning::AimPump, 0.02f);
    for (int tap = 0; tap < 5; ++tap) yard.game.Do(yard.player.Tap(Thumb + Vec2{200, 0}, 1));
    // Had any of the five taps counted, the pump would have risen; it has only drained.
    EXPECT_LT(yard.Aim().PumpValue(), Tuning::AimPump);
    yard.game.Do([](Player& player) -> Routine { co_await player.Release(0); }(yard.player));
    const float before = yard.Aim().PumpValue();
    yard.game.Do(yard.player.Tap(Thumb + Vec2{200, 0}, 1));
    EXPECT_GT(yard.Aim().PumpValue(), before + 0.05f) << "with no other finger down it is a tap again";
}

}  // namespace
}  // namespace Ddakji
