/*
 * Plays the pinata level with two bots, one tapping to win and one letting the bar fill, and
 * checks the rules with five tests. Party brings a level to where play begins and records each
 * outcome; the tests then press Start themselves, since hits and growth count only from there. The
 * bar climbs by itself and each hit knocks it back, so play is won when the bar nears its bottom,
 * and lost when it nears its top or the count runs out.
 */
#include <gtest/gtest.h>

#include "minigames/set2/pinata/Levels.h"
#include "minigames/set2/pinata/Rules.h"
#include "minigames/set2/pinata/Tuning.h"
#include "playtest/Playtest.h"

namespace {

using namespace Pinata;

constexpr auto Game = MiniGameTypes::Pinata;
constexpr float TapsASecond = 7;  ///< A quick hand, short of the fastest.

Routine PressStart(Player& player) {
    while (player.Playing() && !player.See("Start")) co_await NextFrame();
    co_await player.React();
    if (player.Playing()) co_await player.Tap(player.Find("Start"));
}

/// Taps the swinging pinata where it was seen a reaction time ago, as fast as a quick hand goes, until it bursts.
Routine Win(Player& player) {
    co_await PressStart(player);
    Delayed<Vec2> seen;
    double next = 0;
    while (player.Playing()) {
        co_await NextFrame();
        const SceneObject* pinata = player.See("Pinata");
        if (!pinata) continue;
        // Fed on every frame that shows the pinata, before the tap timing is checked, so that the
        // delay follows the whole swing and not only the moments of tapping.
        const Vec2 at = seen(player.ScreenOf(*pinata));
        if (Time::RealNow() < next) continue;
        next = Time::RealNow() + 1 / TapsASecond;
        co_await player.Tap(at);
    }
}

/// Starts, and taps no more: the bar fills.
Routine Lose(Player& player) {
    // The bar stays at its starting fill until Start is pressed, so a bot that did nothing at all
    // would not fill it.
    co_await PressStart(player);
    while (player.Playing()) co_await NextFrame();
}

const Listed<Bots> bots{{Game, Win, Lose}};

/// A level with play under way, and every outcome its rules give.
struct Party {
    Playtest game;
    std::vector<bool> decided;

    explicit Party(int level = 0) : game(Game, level) {
        EXPECT_TRUE(game.RunToPlay());
        // The callback holds a pointer to this Party, so a Party has to stay where it was built,
        // neither copied nor moved.
        game.Get<PinataLevelManager>().Decided.Add(&Rules().Object(), [this](bool won) { decided.push_back(won); });
    }
    PinataLevelManager& Rules() { return game.Get<PinataLevelManager>(); }
    PinataBarBehaviour& Bar() { return game.Get<PinataBarBehaviour>(); }
    PinataHitObject& Pinata() { return game.Get<PinataHitObject>(); }
    void Start() { game.Tap("Start"); }
    void Hit() { game.Tap(game.GetPlayer().ScreenOf(game.GetPlayer().Find("Pinata"))); }
};

TEST(Pinata, NoLevelIsWonByOneTapAndTapsBeforeTheStartDoNothing) {
    for (int level = 0; level < int(std::size(Rounds)); ++level) {
        Party party(level);
        party.Hit();
        party.game.RunFor(1);
        EXPECT_EQ(party.Pinata().Hits(), 0);
        EXPECT_FALSE(party.Rules().Started());
        EXPECT_FLOAT_EQ(party.Bar().Fill(), Rounds[level].startFill);
        // The pinata bursts at BarMinClamp + 1, so one hit has to leave the bar more than 10 above
        // that.
        EXPECT_GT(party.Bar().Fill() - Rounds[level].hitAmount, Tuning::BarMinClamp + 1 + 10);

        party.Start();
        party.Hit();
        party.game.RunFor(0.1f);
        EXPECT_EQ(party.Pinata().Hits(), 1);
        EXPECT_TRUE(party.decided.empty());
    }
}

TEST(Pinata, TheBarGrowsOnItsOwnAndFillsToALossWithinOneOfItsTop) {
    Party party;
    party.Start();
    const float start = party.Bar().Fill();
    party.game.RunFor(1);
    EXPECT_NEAR(party.Bar().Fill(), start + Rounds[0].growth, 0.2f);
    // Long enough for the whole climb from start, though a second of it has already passed, so the
    // loss comes with about a second to spare.
    party.game.RunFor((Tuning::BarMaxClamp - 1 - start) / Rounds[0].growth);
    // Comparing with a list of one entry checks both that play was lost and that this was told
    // only once.
    EXPECT_EQ(party.decided, std::vector{false});
    EXPECT_GE(party.Bar().Fill(), Tuning::BarMaxClamp - 1);
    EXPECT_LT(party.Bar().Fill(), Tuning::BarMaxClamp);
    EXPECT_TRUE(party.game.Shows("TooTough"));
    party.Hit();  // After the end a tap does nothing.
    EXPECT_EQ(party.Pinata().Hits(), 0);
}

TEST(Pinata, TheCountRunningOutLosesAndSaysSo) {
    Party party;
    party.Start();
    // Kept from filling by a tap now and then, never emptied.
    while (party.decided.empty() && party.game.RunFor(0.4f) == Outcome::Open) party.Hit();
    EXPECT_EQ(party.decided, std::vector{false});
    EXPECT_TRUE(party.game.Shows("TimeUp"));
    EXPECT_FALSE(party.game.Shows("TooTough"));
}

TEST(Pinata, HitsKnockTheBarBackBatterThePinataAndBurstIt) {
    Party party;
    party.Start();
    while (party.decided.empty() && party.game.RunFor(0.13f) == Outcome::Open) {
        // The count before this tap: the check at firstChange + 1 is made just after the tap that
        // would be hit firstChange + 2.
        const int hits = party.Pinata().Hits();
        party.Hit();
        if (hits == Rounds[0].firstChange + 1) {
            EXPECT_TRUE(party.game.Shows("Battered"));
        }
        if (hits == Rounds[0].secondChange + 1) {
            EXPECT_TRUE(party.game.Shows("MoreBattered"));
        }
    }
    EXPECT_EQ(party.decided, std::vector{true});
    EXPECT_LE(party.Bar().Fill(), Tuning::BarMinClamp + 1);
    EXPECT_TRUE(party.game.Shows("Sweets"));
    EXPECT_FALSE(party.Pinata().Object().IsActive());
}

TEST(Pinata, TheMarblePoolGrowsWhenTapsOutrunIt) {
    Party party;
    party.Start();
    for (int i = 0; i < Tuning::ParticlesPooled + 3; ++i) {
        party.Hit();
        party.game.RunFor(0.05f);
    }
    // Every burst was out at once, more than the pool held; each is back once it has played.
    const int hits = party.Pinata().Hits();
    ASSERT_GT(hits, Tuning::ParticlesPooled);
    EXPECT_EQ(party.game.Get<PinataParticleManager>().Pool().Idle(), 0u);
    party.game.RunFor(Tuning::ParticleSeconds + 0.2f);
    // Idle ends equal to the hits and not to ParticlesPooled, since the bursts added under load
    // stay in the pool.
    EXPECT_EQ(party.game.Get<PinataParticleManager>().Pool().Idle(), std::size_t(hits));
}

}  // namespace
