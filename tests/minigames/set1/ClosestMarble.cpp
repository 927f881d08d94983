#include <gtest/gtest.h>

#include "minigames/set1/closest_marble/Rules.h"
#include "playtest/Playtest.h"

namespace ClosestMarble {
namespace {

constexpr auto Game = MiniGameTypes::ClosestMarble;
/// Screen pixels up: far enough for the hardest flick, and just enough for a throw at all.
constexpr float FullFlick = 800;
constexpr float WeakFlick = 110;
constexpr float TooWeak = 40;

/// The hand holds a marble ready while the drag hint shows.
bool Ready(const Player& player) { return player.See("Hint") != nullptr; }

Vec2 FlickStart(Player& player) {
    return {Screen::Width * 0.55f, Screen::Height * 0.3f + player.Luck().Range(-40, 40)};
}

/// Flicks each marble that it is given, a reaction after the hand is ready, `rise` pixels up the screen.
Routine FlickEach(Player& player, float rise, float wobble) {
    while (player.Playing()) {
        if (!Ready(player)) {
            co_await NextFrame();
            continue;
        }
        co_await player.React();
        const Vec2 from = FlickStart(player);
        co_await player.Swipe(from, from + Vec2{player.Luck().Range(-30, 30), rise + player.Luck().Range(0, wobble)},
                              player.Luck().Range(1800, 3200));
        co_await RealSeconds(0.5f);
    }
}

/// A long flick up the screen: the marble reaches the back stop.
Routine Win(Player& player) { return FlickEach(player, FullFlick, 200); }
/// The feeblest flick that throws at all, each time.
Routine Lose(Player& player) { return FlickEach(player, WeakFlick, 15); }

const Listed<Bots> bots{{Game, Win, Lose}};

/// A test's hand on a fresh game.
struct Duel {
    explicit Duel(std::uint64_t seed = 1) : game(Game, 0, seed) {}

    /// Waits for the hand to be ready, and flicks.
    void Flick(float rise) {
        ASSERT_TRUE(game.RunUntil([&] { return Ready(player); }, 15));
        const Vec2 from = FlickStart(player);
        game.Do(player.Swipe(from, from + Vec2{0, rise}, 2500));
    }
    bool Shows(const std::string& mark) const { return game.Shows(mark); }
    ClosestMarble_BallMovement& Marble(std::string_view name) const {
        return World::Current().Root().FindChild(name)->Get<ClosestMarble_BallMovement>();
    }
    float RestingZ(std::string_view name) const { return Marble(name).Object().Position().z; }

    Playtest game;
    Player& player = game.GetPlayer();
};

TEST(ClosestMarble, AFlickPastTheBuddysMarbleWinsAtOnceAndTwoShortOnesLose) {
    const struct {
        std::vector<float> flicks;
        Outcome outcome;
        bool secondThrown;
    } plays[] = {{{FullFlick}, Outcome::Won, false},
                 {{WeakFlick, FullFlick}, Outcome::Won, true},
                 {{WeakFlick, WeakFlick}, Outcome::Lost, true}};
    for (const auto& play : plays) {
        Duel duel;
        bool secondSeen = false;
        duel.game.FrameEnded.Add(&duel.game, [&] { secondSeen |= duel.Shows("Marble2"); });
        for (const float rise : play.flicks) duel.Flick(rise);
        EXPECT_EQ(duel.game.RunFor(20), play.outcome) << play.flicks.size();
        EXPECT_EQ(secondSeen, play.secondThrown) << play.flicks.size();
    }
}

TEST(ClosestMarble, AnOrdinaryFlickOfAQuarterOfTheScreenBeatsTheBuddyWhereverItsMarbleRests) {
    // A person's flick with a mouse or a thumb: the buddy's throws, strong or weak, are beaten by it.
    constexpr float Ordinary = Screen::Height / 4;
    for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        Duel duel(seed);
        duel.Flick(Ordinary);
        ASSERT_TRUE(duel.game.RunUntil([&] { return duel.Shows("Mark1/Closer"); }, 15)) << seed;
        EXPECT_GT(duel.RestingZ("Marble1"), duel.RestingZ("BuddyMarble")) << seed;
        EXPECT_EQ(duel.game.RunFor(5), Outcome::Won) << seed;
    }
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
    duel.Flick(FullFlick);
    ASSERT_TRUE(duel.game.RunUntil([&] { return duel.Shows("Mark2/Closer"); }, 15));
    EXPECT_FALSE(duel.Shows("Mark0/NotCloser")) << "the buddy's is beaten";
    EXPECT_GT(duel.RestingZ("Marble2"), duel.RestingZ("BuddyMarble"));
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
    duel.game.Do(duel.player.Swipe(from, from + Vec2{0, FullFlick}, 2500));
    EXPECT_FALSE(duel.Marble("Marble2").Object().IsActive());
    ASSERT_TRUE(duel.game.RunUntil([&] { return duel.Shows("Mark1/NotCloser"); }, 15)) << "the weak one is judged";
}

TEST(ClosestMarble, TheSecondChanceOpensOneAndAHalfSecondsAfterTheLastMarbleRests) {
    Duel duel;
    duel.Flick(WeakFlick);
    duel.Flick(WeakFlick);
    ASSERT_TRUE(duel.game.RunUntil([&] { return duel.Shows("Mark2/NotCloser"); }, 15));
    EXPECT_EQ(duel.game.RunFor(1.4f), Outcome::Open);
    EXPECT_FALSE(duel.game.Shows("SecondChanceRetryPopup"));
    duel.game.RunFor(0.2f);
    EXPECT_TRUE(duel.game.Shows("SecondChanceRetryPopup"));
}

/// Keeps a marble rolling across the lane, as one that never settles would.
class KeepRolling final : public Component {
    void OnPhysicsStep() override {
        Body& body = Object().Get<Body>();
        if (!body.kinematic) body.SetVelocity({Object().Position().x > 0 ? -0.6f : 0.6f, 0, 0});
    }
};

TEST(ClosestMarble, AMarbleThatLeavesTheLaneOrNeverSettlesIsJudgedWhereItIs) {
    {
        Duel duel;
        ClosestMarble_BallMovement& buddys = duel.Marble("BuddyMarble");
        ASSERT_TRUE(duel.game.RunUntil([&] { return buddys.Object().Parent()->Name() == "Rolling"; }, 10));
        buddys.Object().SetPosition({3, -2, 4});  // Knocked off the lane in flight.
        ASSERT_TRUE(duel.game.RunUntil([&] { return duel.Shows("Mark0/NotCloser"); }, 3));
        EXPECT_NEAR(duel.RestingZ("BuddyMarble"), 4, 0.05f);
        duel.Flick(FullFlick);
        EXPECT_EQ(duel.game.RunFor(20), Outcome::Won);
    }
    {
        Duel duel;
        duel.Marble("BuddyMarble").Object().Add<KeepRolling>();
        ASSERT_FALSE(duel.game.RunUntil([&] { return duel.Shows("Mark0/NotCloser"); }, 7)) << "it rolls on a while";
        ASSERT_TRUE(duel.game.RunUntil([&] { return duel.Shows("Mark0/NotCloser"); }, 5));
        duel.Flick(WeakFlick);
        duel.Flick(WeakFlick);
        EXPECT_EQ(duel.game.RunFor(20), Outcome::Lost);
    }
}

}  // namespace
}  // namespace ClosestMarble
