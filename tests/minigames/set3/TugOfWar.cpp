/*
 * Plays the tug of war through simulated taps and checks the bar, the two teams, the tide sign and
 * the ending, and registers a winning and a losing bot for the game. The bots judge by what is
 * visible on the screen, while the tests also read and move scene objects directly. Most rule
 * tests tap first, because nothing moves until then, and then call `Hold`, which overrides the
 * indicator for the rest of that playtest. Positions are compared along x, where larger values lie
 * toward the player's side. The band's jumps and the random draws are tested without a playtest.
 */
#include <gtest/gtest.h>

#include <set>

#include "art/Widgets.h"
#include "minigames/set3/tug_of_war/Looks.h"
#include "playtest/Playtest.h"

namespace TugOfWar {
namespace {

constexpr auto Game = MiniGameTypes::TugOfWar;
const Vec2 Thumb{420, 700};

/// Where the indicator stands against the middle of the band, on the screen.
float Below(Player& player) {
    const SceneObject* bar = player.See("StrengthBar");
    // With no bar in view the answer is 0, which `Win` treats as time to tap.
    if (!bar) return 0;
    const float up = player.ScreenOf(bar->GetChild("Up")).y, down = player.ScreenOf(bar->GetChild("Down")).y;
    // Screen y grows upward, so this is positive while the indicator is under the middle and
    // negative above it.
    return (up + down) / 2 - player.ScreenOf(bar->GetChild("Indicator")).y;
}

Routine Win(Player& player) {
    Delayed<float> seen;
    while (player.Playing()) {
        // A little below the middle is the time to tap: a tap lifts the indicator most of the way up.
        if (seen(Below(player)) > -30 || !player.See("StrengthBar")) {
            // The reading is delayed, and the indicator sinks between taps, so tapping starts
            // while it still seems up to 30 above the middle. The separate check for the bar acts
            // on the present frame, without waiting for the delayed reading to catch up.
            co_await player.Tap(Thumb);
        } else {
            co_await NextFrame();
        }
    }
}

// Taps this far apart start the game but cannot keep the indicator in the band, so the rope goes
// to the rivals.
Routine Lose(Player& player) {
    while (player.Playing()) {
        co_await player.Tap(Thumb);
        co_await Seconds(2.5f);
    }
}

const Listed<Bots> bots{{Game, Win, Lose}};

float X(Playtest& game, std::string_view team) { return game.GetPlayer().Find(team).Position().x; }

/// Holds the indicator inside the band or below it, whatever the taps do.
void Hold(Playtest& game, bool inside) {
    // The handler runs again each frame, since a single placement would be undone by the next tap
    // or by sinking. It also reads the band afresh, because the band jumps.
    game.FrameStarting.Add(&game, [&game, inside] {
        SceneObject& bar = *World::Current().Root().FindChild("StrengthBar");
        const float up = bar.GetChild("Up").LocalPosition().y, down = bar.GetChild("Down").LocalPosition().y;
        SceneObject& indicator = bar.GetChild("Indicator");
        indicator.SetLocalPosition({0, inside ? (up + down) / 2 : -StrengthBarBehaviour::Travel, 0});
    });
}

TEST(TugOfWar, NothingMovesBeforeTheFirstTapAndTheIndicatorStaysOnTheBar) {
    Playtest game{Game};
    const float indicator = game.GetPlayer().Find("StrengthBar/Indicator").LocalPosition().y;
    game.RunFor(3);
    EXPECT_EQ(game.GetPlayer().Find("StrengthBar/Indicator").LocalPosition().y, indicator);
    EXPECT_EQ(X(game, "Players"), 4);
    EXPECT_EQ(X(game, "Rivals"), 0);

    // So many quick taps would carry the indicator past the top if it were not stopped at
    // `Travel`.
    for (int tap = 0; tap < 24; ++tap) game.Tap(Thumb);
    EXPECT_LE(game.Get<StrengthBarBehaviour>().IndicatorY(), StrengthBarBehaviour::Travel);
    EXPECT_GT(game.Get<StrengthBarBehaviour>().IndicatorY(), StrengthBarBehaviour::Travel - 60);
    game.RunFor(5);
    EXPECT_EQ(game.Get<StrengthBarBehaviour>().IndicatorY(), -StrengthBarBehaviour::Travel);
}

TEST(TugOfWar, InTheBandBothTeamsDriftTowardThePlayerAndOutsideItTowardTheRivalsWhoStopAtTheirLimit) {
    struct Case {
        bool inside;
        float players, rivals;  ///< Units a second.
    };
    for (const Case& test : {Case{true, 3.4f, 1.7f}, Case{false, -3.4f, -3.4f}}) {
        Playtest game{Game};
        game.Tap(Thumb);
        Hold(game, test.inside);
        // A short run lets the hold take effect before the starting positions are read, so the
        // next second measures only the steady speed.
        game.RunFor(0.25f);
        const float players = X(game, "Players"), rivals = X(game, "Rivals");
        game.RunFor(1);
        EXPECT_NEAR(X(game, "Players") - players, test.players, 0.05f) << test.inside;
        EXPECT_NEAR(X(game, "Rivals") - rivals, test.rivals, 0.05f) << test.inside;
    }
    Playtest game{Game};
    game.Tap(Thumb);
    Hold(game, false);
    // At 3.4 units a second, four seconds would take the rivals from 0 to about -13.6, so standing
    // at -5 shows that the limit held them.
    game.RunFor(4);
    EXPECT_NEAR(X(game, "Rivals"), -5, 0.01f);
}

/// Whether a thing stands in the picture, clear of the bars at the top and the bottom of the screen.
bool InFrame(Playtest& game, const SceneObject& thing) {
    constexpr float Margin = std::min(Art::HudHeight, Art::BannerHeight);
    const Vec2 at = game.GetPlayer().ScreenOf(thing);
    return at.x > 0 && at.x < Screen::Width && at.y > Margin && at.y < Screen::Height - Margin;
}

TEST(TugOfWar, BothTeamsAndTheGapStayInThePictureWhicheverWayTheTugGoes) {
    struct Case {
        const char* name;
        std::optional<bool> inside;  ///< Where the indicator is held once play starts; none for before the first tap.
        float seconds;
    };
    // Five winning seconds bring the rivals to about 8.5 at 1.7 a second, still short of the 12 at
    // which they go over.
    for (const Case& test : {Case{"waiting", std::nullopt, 2}, Case{"winning", true, 5}, Case{"losing", false, 2}}) {
        Playtest game{Game};
        // This asks whether a value is present, not whether it is true: the losing case holds
        // false and must still tap and hold.
        if (test.inside) {
            game.Tap(Thumb);
            Hold(game, *test.inside);
        }
        game.RunFor(test.seconds);
        const Player& player = game.GetPlayer();
        for (const char* thing : {"Players/Puller", "Rivals/Puller", "Cutter"}) {
            EXPECT_TRUE(InFrame(game, player.Find(thing))) << test.name << ": " << thing;
        }
    }
}

TEST(TugOfWar, HoldingTheBandPullsTheRivalsOverTheirEdgeAndTheyFall) {
    Playtest game{Game};
    game.Tap(Thumb);
    Hold(game, true);
    // From 0 at 1.7 a second, reaching 12 takes about seven seconds, well within the 20 allowed.
    ASSERT_TRUE(game.RunUntil([&] { return X(game, "Rivals") >= 12; }, 20));
    game.RunFor(4);
    const SceneObject& rivals = game.GetPlayer().Find("Rivals");
    EXPECT_EQ(rivals.Parent()->Name(), "PlayerRope");
    EXPECT_LT(rivals.GetChild("Puller").Position().y, -30);
    EXPECT_GT(game.GetPlayer().Find("Players/Puller").Position().y, 0);
    // Where the rivals went in, their hats come up; the player's team kept theirs.
    EXPECT_TRUE(game.GetPlayer().See("RivalsHats/Bob"));
    EXPECT_FALSE(game.GetPlayer().See("PlayersHats/Bob"));
    EXPECT_EQ(game.RunFor(5), Outcome::Won);
}

TEST(TugOfWar, ALossWinsATieAndEndsWithoutASecondChance) {
    Playtest game{Game};
    game.Tap(Thumb);
    game.RunFor(0.2f);
    // Both teams are put past their ends between frames, so the rules meet a win and a loss
    // together. The players hanging from the enemy's rope shows which one was taken.
    World::Current().Root().FindChild("Rivals")->SetPosition({13, 0, 0});
    World::Current().Root().FindChild("Players")->SetPosition({-9, 0, 0});
    game.RunFor(1);
    EXPECT_EQ(game.GetPlayer().Find("Players").Parent()->Name(), "EnemyRope");
    EXPECT_EQ(game.RunFor(12), Outcome::Lost);
    EXPECT_FALSE(game.Shows("SecondChanceRetryPopup"));
}

TEST(TugOfWar, TheBandJumpsBackAndForthAndNeverCloses) {
    Application application;
    SceneObject& bar = World::Current().Root().AddChild("Bar");
    Arrows arrows{.Up = bar.AddChild("Up", {{0, 60, 0}}), .Down = bar.AddChild("Down", {{0, -50, 0}})};
    // The middle of the starting band, (60 - 50) / 2, so the first jump has something to be
    // compared with.
    float middle = 5;
    for (int jump = 1; jump <= 80; ++jump) {
        arrows.ChangePositionRandom(0);
        application.RunFor(1);
        const float up = arrows.Up->LocalPosition().y, down = arrows.Down->LocalPosition().y;
        // The least gap is 40; the hundredth below it allows for float rounding.
        ASSERT_GE(up - down, 39.99f) << "jump " << jump;
        ASSERT_LE(up, arrows.MaxLimit);
        ASSERT_GE(down, arrows.MinLimit);
        // Up on odd jumps and down on even ones, unless a limit stops it.
        const float now = (up + down) / 2;
        if (up < arrows.MaxLimit && down > arrows.MinLimit) {
            EXPECT_EQ(now > middle, jump % 2 == 1) << "jump " << jump;
        }
        // Updated even after a jump that met a limit, so the next one is judged from where the
        // band really stands.
        middle = now;
    }
}

TEST(TugOfWar, TheTideSignMovesAndPointsTowardTheSideThatIsWinning) {
    for (const bool inside : {true, false}) {
        Playtest game{Game};
        EXPECT_FALSE(game.Shows("Tide/Marker/Arrow"));
        const float start = game.GetPlayer().Find("Tide/Marker").LocalPosition().y;
        game.Tap(Thumb);
        Hold(game, inside);
        game.RunFor(1.5f);
        const SceneObject& arrow = game.GetPlayer().Find("Tide/Marker/Arrow");
        const float now = game.GetPlayer().Find("Tide/Marker").LocalPosition().y;
        // Both checks are needed: when losing, this one would also pass for a marker that never
        // moved, and the next demands a real move down.
        EXPECT_EQ(now > start + 20, inside) << inside;
        EXPECT_EQ(now < start - 20, !inside) << inside;
        EXPECT_EQ(arrow.LocalPosition().y > 0, inside) << inside;
        EXPECT_EQ(arrow.Get<Image>().color, inside ? Palette::Green : Palette::Red) << inside;
    }
}

TEST(TugOfWar, BandStepsAndWaitsAreDrawnWithTheirUpperBoundLeftOut) {
    struct Case {
        float (*draw)(Dice&);
        std::set<float> drawn;
    };
    // Steps are 2 to 5 units of 30; waits are 2 to 4 whole seconds and one more.
    for (const Case& test : {Case{BandStep, {60, 90, 120, 150}}, Case{BandWait, {3, 4, 5}}}) {
        std::set<float> drawn;
        // Each draw is taken 512 times from fixed seeds. Comparing whole sets then catches a value
        // that never comes up as well as one outside the range.
        for (std::uint64_t seed = 1; seed <= 64; ++seed) {
            Dice dice{seed};
            for (int draw = 0; draw < 8; ++draw) drawn.insert(test.draw(dice));
        }
        EXPECT_EQ(drawn, test.drawn);
    }
}

TEST(TugOfWar, TheEndCancelsTheGamesOwnTweensOnly) {
    Playtest game{Game};
    SceneObject& outside = World::Current().Root().AddChild("Outside");
    // This tween belongs to an object outside the game and must outlast the lost round, or it
    // would end by itself and fail the check below.
    Tween elsewhere = Tween::MoveX(outside, 100, 60);
    EXPECT_EQ(game.Play(Bot::lose), Outcome::Lost);
    EXPECT_TRUE(elsewhere.IsActive());
}

}  // namespace
}  // namespace TugOfWar
