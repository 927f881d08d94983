/*
 * Throws marbles along a lane at a back stop, against a buddy's marble that rolls first, through
 * bots that play to win or lose and through tests. Both bots wait for the drag hint, flick, pause,
 * and look again; the winning one also records where marbles go, to correct its second flick. The
 * tests drive a fresh game through a small fixture whose flick waits for the same hint. They then
 * read the result from the marks shown beside the marbles, the resting places along z and the
 * outcome. Distances run along z, from the throwing line at nought up to the stop.
 */
#include <gtest/gtest.h>

#include "minigames/common/Callout.h"
#include "minigames/set1/closest_marble/Rules.h"
#include "minigames/set1/closest_marble/Tuning.h"
#include "playtest/Playtest.h"

namespace ClosestMarble {
namespace {

constexpr auto Game = MiniGameTypes::ClosestMarble;
/// Screen pixels up: the hardest flick, which strikes the back stop and comes back; a judged one, which reaches the
/// stop and stays near it; and one just long enough to throw at all.
constexpr float FullFlick = 1200;
constexpr float JudgedFlick = 740;
constexpr float WeakFlick = 110;
// Shorter than WeakFlick, so a swipe of this length leaves the marble in the hand.
constexpr float TooWeak = 40;
/// What a player soon learns: about how far along the lane each pixel of flick sends a marble, short of the stop.
constexpr float MetresPerPixel = 1.0f / 60;

/// The hand holds a marble ready while the drag hint shows.
bool Ready(const Player& player) { return player.See("Hint") != nullptr; }

// The height shifts by up to 40 pixels either way, drawn from the player's luck, so a run with the
// same seed draws the same starts.
Vec2 FlickStart(Player& player) {
    return {Screen::Width * 0.55f, Screen::Height * 0.3f + player.Luck().Range(-40, 40)};
}

// Only the length up the screen is the caller's choice. The sideways drift and the speed vary with
// luck, so the same rise does not land in quite the same place twice.
Routine Flick(Player& player, float rise) {
    co_await player.React();
    const Vec2 from = FlickStart(player);
    co_await player.Swipe(from, from + Vec2{player.Luck().Range(-30, 30), rise}, player.Luck().Range(1800, 3200));
}

/// Where a marble is seen along the lane, and the farthest it has been.
struct Watched {
    float at = 0;
    // Below any place on the lane, so the first sighting replaces it.
    float farthest = -100;
};

/// A judged flick that should just reach the back stop; then, seeing where the first marble rested against the
/// buddy's, a second one longer if it fell short, or shorter if it struck the stop and came back.
Routine Win(Player& player) {
    float rise = JudgedFlick + player.Luck().Range(-50, 50);
    std::map<std::string, Watched> seen;
    // A marble out of sight is skipped and keeps its last figures, so the first marble's resting
    // place is still known once the second is in hand. It has to run every frame of the wait, or
    // the farthest point would be missed.
    const auto watch = [&] {
        for (const char* name : {"BuddyMarble", "Marble1", "Marble2"}) {
            if (const SceneObject* marble = player.See(name)) {
                Watched& it = seen[name];
                it.at = marble->Position().z;
                it.farthest = std::max(it.farthest, it.at);
            }
        }
    };
    for (int marble = 1; marble <= 2 && player.Playing(); ++marble) {
        while (player.Playing() && !Ready(player)) {
            watch();
            co_await NextFrame();
        }
        // The wait also ends when play does, as after a first marble that already won; there is
        // nothing left to flick then.
        if (!player.Playing()) break;
        watch();
        if (marble == 2) {
            const Watched& first = seen["Marble1"];
            const float buddy = seen["BuddyMarble"].at;
            // A rest more than 0.3 short of the farthest point means a rebound, not the jitter of
            // a marble settling.
            const bool cameBack = first.farthest > first.at + 0.3f;
            // A rebound calls for 60 to 110 pixels less. Otherwise the shortfall is turned into
            // pixels, with a little over to pass the buddy's: resting at 9 against 11 adds 2.2 to
            // 2.5 metres, so 132 to 150 pixels.
            rise = cameBack ? rise - player.Luck().Range(60, 110)
                            : rise + (buddy - first.at + player.Luck().Range(0.2f, 0.5f)) / MetresPerPixel;
        }
        co_await Flick(player, rise);
        // Holds off the next look at the hint, so that one still showing just after the swipe is
        // not taken for the next marble.
        co_await RealSeconds(0.5f);
    }
}

/// The feeblest flick that throws at all, each time.
Routine Lose(Player& player) {
    while (player.Playing()) {
        if (!Ready(player)) {
            co_await NextFrame();
            continue;
        }
        // Between 110 and 125 pixels: enough to throw, and far less than a judged flick.
        co_await Flick(player, WeakFlick + player.Luck().Range(0, 15));
        co_await RealSeconds(0.5f);
    }
}

const Listed<Bots> bots{{Game, Win, Lose, true}};

/// A test's hand on a fresh game.
struct Duel {
    explicit Duel(std::uint64_t seed = 1) : game(Game, 0, seed) {}

    /// Waits for the hand to be ready, and flicks.
    void Flick(float rise) {
        // A failed assertion here returns from this helper only; the calling test carries on.
        ASSERT_TRUE(game.RunUntil([&] { return Ready(player); }, 15));
        const Vec2 from = FlickStart(player);
        // Straight up and at a fixed speed, unlike the bots' flick, so the rise alone sets the
        // throw apart from the small shift of the start.
        game.Do(player.Swipe(from, from + Vec2{0, rise}, 2500));
    }
    bool Shows(const std::string& mark) const { return game.Shows(mark); }
    // The name must exist in the tree, as the result is used unchecked. It also finds a marble
    // that is not active yet.
    ClosestMarble_BallMovement& Marble(std::string_view name) const {
        return World::Current().Root().FindChild(name)->Get<ClosestMarble_BallMovement>();
    }
    float RestingZ(std::string_view name) const { return Marble(name).Object().Position().z; }

    Playtest game;
    // Bound from game, so it must stay declared after it.
    Player& player = game.GetPlayer();
};

TEST(ClosestMarble, AFlickPastTheBuddysMarbleWinsAtOnceAndTwoShortOnesLose) {
    const struct {
        std::vector<float> flicks;
        Outcome outcome;
        bool secondThrown;
    } plays[] = {{{JudgedFlick}, Outcome::Won, false},
                 {{WeakFlick, JudgedFlick}, Outcome::Won, true},
                 {{WeakFlick, WeakFlick}, Outcome::Lost, true}};
    for (const auto& play : plays) {
        Duel duel;
        bool secondSeen = false;
        // Watched on every frame, since a look at the end alone could miss a marble that had come
        // and gone.
        duel.game.FrameEnded.Add(&duel.game, [&] { secondSeen |= duel.Shows("Marble2"); });
        for (const float rise : play.flicks) duel.Flick(rise);
        EXPECT_EQ(duel.game.RunFor(20), play.outcome) << play.flicks.size();
        EXPECT_EQ(secondSeen, play.secondThrown) << play.flicks.size();
    }
}

TEST(ClosestMarble, TheHardestFlickStrikesTheBackStopAndComesBackWhileAJudgedOneStaysNearIt) {
    const auto throwOne = [](float rise) {
        Duel duel;
        float farthest = -100;
        // The resting place cannot tell how far a rebounding marble got, so the farthest point is
        // gathered frame by frame.
        duel.game.FrameEnded.Add(&duel.game, [&] {
            if (const SceneObject* marble = duel.player.See("Marble1"))
                farthest = std::max(farthest, marble->Position().z);
        });
        duel.Flick(rise);
        EXPECT_TRUE(
            duel.game.RunUntil([&] { return duel.Shows("Mark1/Closer") || duel.Shows("Mark1/NotCloser"); }, 15));
        return std::pair{farthest, duel.RestingZ("Marble1")};
    };
    const auto [hardReach, hardRest] = throwOne(FullFlick);
    const auto [judgedReach, judgedRest] = throwOne(JudgedFlick);
    // A marble touching the stop has its centre one radius short of it.
    EXPECT_GT(hardReach, Tuning::BackStop - Tuning::MarbleRadius - 0.05f) << "it reached the stop";
    EXPECT_LT(hardRest, Tuning::BackStop - 3) << "and came well back down the lane";
    EXPECT_GT(judgedRest, Tuning::BackStop - 1.5f) << "the judged one rests near the stop";
    EXPECT_GT(judgedRest, hardRest + 2);
}

TEST(ClosestMarble, TheBuddysMarbleRestsAnywhereFromMidLaneToNearTheStop) {
    // Both start outside the lane, so the first seed sets them.
    float nearest = 100, farthest = -100;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        Duel duel(seed);
        ASSERT_TRUE(duel.game.RunUntil([&] { return duel.Shows("Mark0/NotCloser"); }, 15)) << seed;
        nearest = std::min(nearest, duel.RestingZ("BuddyMarble"));
        farthest = std::max(farthest, duel.RestingZ("BuddyMarble"));
    }
    EXPECT_LT(nearest, Tuning::BackStop / 2 + 0.5f) << "the throwing line is at nought";
    EXPECT_GT(farthest, Tuning::BackStop - 1.2f) << "some throws of the buddy's take a judged flick to beat";
    EXPECT_LT(farthest, Tuning::BackStop - Tuning::MarbleRadius - 0.1f) << "and none is out of reach";
}

TEST(ClosestMarble, TheMarksSayAtOnceWhoseMarbleIsCloser) {
    Duel duel;
    ASSERT_TRUE(duel.game.RunUntil([&] { return duel.Shows("Mark0/NotCloser"); }, 15)) << "the buddy's, to beat";
    duel.Flick(WeakFlick);
    ASSERT_TRUE(duel.game.RunUntil([&] { return duel.Shows("Mark1/NotCloser"); }, 15));
    EXPECT_LT(duel.RestingZ("Marble1"), duel.RestingZ("BuddyMarble"));
    EXPECT_FALSE(duel.Shows("Mark1/Closer"));
    duel.game.RunFor(1.1f);
    EXPECT_FALSE(duel.Shows("Mark1/NotCloser")) << "gone when the second marble comes";
    EXPECT_TRUE(duel.Shows("Mark0/NotCloser"));
    duel.Flick(JudgedFlick);
    ASSERT_TRUE(duel.game.RunUntil([&] { return duel.Shows("Mark2/Closer"); }, 15));
    EXPECT_FALSE(duel.Shows("Mark0/NotCloser")) << "the buddy's is beaten";
    EXPECT_GT(duel.RestingZ("Marble2"), duel.RestingZ("BuddyMarble"));
}

TEST(ClosestMarble, TheSecondMarbleIsAnnouncedAndTheFirstIsNot) {
    Duel duel;
    const auto said = [&] { return duel.player.Find("Say").Get<Callout>().Said(); };
    ASSERT_TRUE(duel.game.RunUntil([&] { return Ready(duel.player); }, 15));
    EXPECT_EQ(said(), "");
    duel.Flick(WeakFlick);
    // Waiting for the first marble's mark makes the next hint the second marble's.
    ASSERT_TRUE(duel.game.RunUntil([&] { return duel.Shows("Mark1/NotCloser"); }, 15));
    ASSERT_TRUE(duel.game.RunUntil([&] { return Ready(duel.player); }, 5));
    EXPECT_EQ(said(), "Not closer: one more marble!");
}

TEST(ClosestMarble, AFlickTooShortOrWhileAMarbleRollsThrowsNothing) {
    Duel duel;
    duel.Flick(TooWeak);
    duel.game.RunFor(1);
    EXPECT_TRUE(Ready(duel.player)) << "the hand stays ready";
    EXPECT_FALSE(duel.Marble("Marble1").Object().Parent()->Name() == "Rolling");
    duel.Flick(WeakFlick);
    duel.game.RunFor(0.3f);
    const Vec2 from = FlickStart(duel.player);
    // Swiped directly, because the fixture's flick would wait until the hand was ready again.
    duel.game.Do(duel.player.Swipe(from, from + Vec2{0, FullFlick}, 2500));
    EXPECT_FALSE(duel.Marble("Marble2").Object().IsActive());
    ASSERT_TRUE(duel.game.RunUntil([&] { return duel.Shows("Mark1/NotCloser"); }, 15)) << "the weak one is judged";
}

TEST(ClosestMarble, TheSecondChanceOpensOneAndAHalfSecondsAfterTheLastMarbleRests) {
    Duel duel;
    duel.Flick(WeakFlick);
    duel.Flick(WeakFlick);
    ASSERT_TRUE(duel.game.RunUntil([&] { return duel.Shows("Mark2/NotCloser"); }, 15));
    // The two checks fall at 1.4 and 1.6 seconds after the mark, either side of the delay.
    EXPECT_EQ(duel.game.RunFor(1.4f), Outcome::Open);
    EXPECT_FALSE(duel.game.Shows("SecondChanceRetryPopup"));
    duel.game.RunFor(0.2f);
    EXPECT_TRUE(duel.game.Shows("SecondChanceRetryPopup"));
}

/// Keeps a marble rolling across the lane, as one that never settles would.
class KeepRolling final : public Component {
    void OnPhysicsStep() override {
        Body& body = Object().Get<Body>();
        // Always pushed back towards the middle of the lane, with no speed along it, so it swings
        // from side to side and never rests. A kinematic body is left alone, so the marble can
        // still be held and thrown.
        if (!body.kinematic) body.SetVelocity({Object().Position().x > 0 ? -0.6f : 0.6f, 0, 0});
    }
};

TEST(ClosestMarble, AMarbleThatLeavesTheLaneOrNeverSettlesIsJudgedWhereItIs) {
    {
        Duel duel;
        ClosestMarble_BallMovement& buddys = duel.Marble("BuddyMarble");
        // Moved only once it is rolling, so that it is the throw under way that gets disturbed.
        ASSERT_TRUE(duel.game.RunUntil([&] { return buddys.Object().Parent()->Name() == "Rolling"; }, 10));
        buddys.Object().SetPosition({3, -2, 4});  // Knocked off the lane in flight.
        ASSERT_TRUE(duel.game.RunUntil([&] { return duel.Shows("Mark0/NotCloser"); }, 3));
        // The distance along the lane still counts after the fall, so the judged flick has 4 to
        // beat.
        EXPECT_NEAR(duel.RestingZ("BuddyMarble"), 4, 0.05f);
        duel.Flick(JudgedFlick);
        EXPECT_EQ(duel.game.RunFor(20), Outcome::Won);
    }
    {
        Duel duel;
        duel.Marble("BuddyMarble").Object().Add<KeepRolling>();
        // No mark within 7 seconds but one within the next 5: the roll is cut short by time, not
        // by rest.
        ASSERT_FALSE(duel.game.RunUntil([&] { return duel.Shows("Mark0/NotCloser"); }, 7)) << "it rolls on a while";
        ASSERT_TRUE(duel.game.RunUntil([&] { return duel.Shows("Mark0/NotCloser"); }, 5));
        duel.Flick(WeakFlick);
        duel.Flick(WeakFlick);
        EXPECT_EQ(duel.game.RunFor(20), Outcome::Lost);
    }
}

}  // namespace
}  // namespace ClosestMarble
