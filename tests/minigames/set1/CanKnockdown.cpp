#include <gtest/gtest.h>

#include "minigames/set1/can_knockdown/Rules.h"
#include "minigames/set1/can_knockdown/Tuning.h"
#include "playtest/Playtest.h"
#include "playtest/Throws.h"

namespace CanKnockdown {
namespace {

using namespace Tuning;

constexpr auto Game = MiniGameTypes::CanKnockdown;

/// The ball waiting in hand on the desk, once it has come down onto it, as a player sees it: resting on the desk's
/// edge where a throw starts, on its spot or wherever along the desk the finger has led it.
const SceneObject* BallOnTheDesk(const Player& player) {
    const SceneObject* spot = player.See("ThrowingSpot");
    if (!spot) return nullptr;
    for (const char* name : {"Ball0", "Ball1", "Ball2"}) {
        const SceneObject* ball = player.See(name);
        if (!ball) continue;
        const Vec3 off = ball->Position() - spot->Position();
        if (std::abs(off.y) < 0.01f && std::abs(off.z) < 0.01f && std::abs(off.x) <= DeskHalfWidth + 0.01f) return ball;
    }
    return nullptr;
}

/// A can still on the stand, upright or lying on the plank.
bool OnTheStand(const SceneObject& can) {
    const Vec3 at = can.Position();
    return at.y > StandTop - 0.1f && std::abs(at.z) < StandDepth;
}

/// Where to throw: at the lowest cans left on the stand, the ones nearest the middle first; between two that stand
/// side by side, to take both.
std::optional<Vec3> NextTarget(const Player& player) {
    std::vector<Vec3> left;
    for (const SceneObject* can : player.FindAll("Can")) {
        if (OnTheStand(*can)) left.push_back(can->ToWorld({0, CanHeight * 0.4f, 0}));
    }
    if (left.empty()) return std::nullopt;
    const float lowest = std::ranges::min(left, {}, [](Vec3 at) { return at.y; }).y;
    std::erase_if(left, [lowest](Vec3 at) { return at.y > lowest + 0.1f; });
    std::ranges::sort(left, {}, [](Vec3 at) { return std::abs(at.x); });
    for (const Vec3 other : left) {
        if (other != left[0] && Length(other - left[0]) < 2.5f * CanRadius) return (left[0] + other) / 2.0f;
    }
    return left[0];
}

/// Swipes each ball up from the desk, a reaction after it comes, to wherever `aim` says.
Routine ThrowEach(Player& player, std::function<std::optional<Vec2>(Player&)> aim) {
    return ::ThrowEach(
        player, BallOnTheDesk,
        [&player, aim](Vec2 at) -> std::optional<Throw> {
            const std::optional<Vec2> to = aim(player);
            if (!to) return std::nullopt;
            const Vec2 wobble{player.Luck().Range(-12, 12), player.Luck().Range(-12, 12)};
            return Throw{at, *to + wobble, player.Luck().Range(2500, 3800)};
        },
        0.3f);
}

/// At the lowest can left, each ball.
Routine Win(Player& player) {
    return ThrowEach(player, [](Player& p) -> std::optional<Vec2> {
        const auto target = NextTarget(p);
        if (!target) return std::nullopt;
        return p.ScreenOf(*target);
    });
}

/// Every ball into the skirt under the plank.
Routine Lose(Player& player) {
    return ThrowEach(player, [](Player& p) -> std::optional<Vec2> { return p.ScreenOf(Vec3{0, StandTop * 0.45f, 0}); });
}

// How the tins scatter is past a player's control: a well-aimed ball now and then leaves one more can up.
const Listed<Bots> bots{{Game, Win, Lose, true}};

/// A test's hand on a fresh game.
struct Shy {
    explicit Shy(int level = 0, std::uint64_t seed = 1) : game(Game, level, seed) {}

    /// The ball once it is ready on the desk; none if it never comes.
    const SceneObject* WaitForBall() {
        const SceneObject* ball = nullptr;
        EXPECT_TRUE(game.RunUntil([&] { return (ball = BallOnTheDesk(player)) != nullptr; }, 10)) << "no ball came";
        return ball;
    }
    /// Swipes the ball on the desk at a point of the cans' plane.
    void Throw(Vec3 at) {
        if (const SceneObject* ball = WaitForBall())
            game.Do(player.Swipe(player.ScreenOf(*ball), player.ScreenOf(at), 3000));
    }
    /// Into the skirt under the plank, where no can is.
    void ThrowAway() { Throw({0, StandTop * 0.45f, 0}); }
    /// Up from the desk, and held high for `seconds` before letting go at the point: a lob.
    void Lob(Vec3 at, float seconds) {
        const SceneObject* ball = WaitForBall();
        if (!ball) return;
        game.Do([](Player& hand, Vec2 from, Vec2 to, float hold) -> Routine {
            co_await hand.Press(from);
            co_await hand.DragTo(to, 3000);
            for (float held = 0; held < hold; held += Time::Step) co_await hand.Steer(to);
            co_await hand.Release();
        }(player, player.ScreenOf(*ball), player.ScreenOf(at), seconds));
    }
    CanKnockdown_Gameplay& Rules() const {
        return World::Current().Root().FindChild("CanKnockdown")->Get<CanKnockdown_Gameplay>();
    }
    std::string BallsLeft() const { return player.Find("BallsLeft/Text").Get<Label>().text; }

    Playtest game;
    Player& player = game.GetPlayer();
};

TEST(CanKnockdown, ABallTakenAgainIsNotPutAwayUnderTheHand) {
    Shy shy;  // Five balls go round three in hand: the fourth is the first again, taken before its put-away was due.
    const Ref<const SceneObject> spot = shy.player.Find("ThrowingSpot");
    std::vector<Ref<const SceneObject>> balls;
    for (const char* name : {"Ball0", "Ball1", "Ball2"}) balls.emplace_back(World::Current().Root().FindChild(name));
    int spoilt = 0;
    shy.game.FrameEnded.Add(&shy.game, [&] {
        for (const auto& ball : balls) {
            if (!ball) continue;
            const bool inHand = ball->Parent() == spot.Get() && ball->Get<Body>().kinematic;
            spoilt += inHand && (!ball->IsActive() || ball->GetChild("Look").LocalScale().x < 0.99f);
        }
    });
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(shy.BallsLeft(), fmt::format("{}x", 5 - i));
        // The first three as fast as they come; the fourth is held a while before it is thrown.
        if (i == 3) {
            shy.WaitForBall();
            shy.game.RunFor(3);
        }
        shy.ThrowAway();
    }
    EXPECT_EQ(shy.BallsLeft(), "0x");
    EXPECT_EQ(shy.game.RunFor(15), Outcome::Lost);
    EXPECT_EQ(spoilt, 0) << "frames with the ball in hand shrinking or gone";
}

TEST(CanKnockdown, AReleaseLowOnTheScreenKeepsTheBallOnTheDesk) {
    Shy shy;
    const SceneObject* waiting = shy.WaitForBall();
    ASSERT_TRUE(waiting);
    const SceneObject& ball = *waiting;
    const Vec2 from = shy.player.ScreenOf(ball);
    shy.game.Do(shy.player.Swipe(from, {from.x + 120, 0.15f * float(Screen::Height)}, 2000));
    shy.game.RunFor(1);
    EXPECT_EQ(ball.Parent(), shy.player.See("ThrowingSpot")) << "still in hand";
    EXPECT_NEAR(ball.Position().y, DeskTop + BallRadius, 0.01f);
    EXPECT_GT(ball.Position().x, 0.05f) << "slid along the desk after the finger";
    EXPECT_EQ(shy.BallsLeft(), "5x");
}

TEST(CanKnockdown, ABallLeftAtTheEndOfTheDeskIsStillThrown) {
    Shy shy;
    const SceneObject* waiting = shy.WaitForBall();
    ASSERT_TRUE(waiting);
    const SceneObject& ball = *waiting;
    // Led to the desk's far left and let go in the bottom fifth: it stays there, in hand, off its spot.
    const Vec2 from = shy.player.ScreenOf(ball);
    shy.game.Do(shy.player.Swipe(from, {0, 0.1f * float(Screen::Height)}, 2000));
    shy.game.RunFor(1);
    ASSERT_EQ(ball.Parent(), shy.player.See("ThrowingSpot"));
    ASSERT_LT(ball.Position().x, 0.2f - DeskHalfWidth);
    EXPECT_NE(shy.game.Play(Bot::win, 60), Outcome::Open) << "a player who wants to win throws it from there";
}

TEST(CanKnockdown, TheWaitAfterTheLastBallStartsWhenItLands) {
    Shy shy;
    for (int i = 0; i < 4; ++i) shy.ThrowAway();
    shy.Lob({0, StandTop * 0.45f, 0}, 1.2f);  // A lob of the longest flight.
    // It lands a second after it leaves the hand; the second chance follows that by the wait and the loss's call.
    EXPECT_EQ(shy.game.RunFor(LastBallWaitSeconds + FailSeconds + 0.4f), Outcome::Open);
    EXPECT_FALSE(shy.game.Shows("SecondChanceRetryPopup"));
    shy.game.RunFor(1);
    EXPECT_TRUE(shy.game.Shows("SecondChanceRetryPopup"));
}

TEST(CanKnockdown, NoBallIsBroughtAfterAWin) {
    Shy shy;
    shy.ThrowAway();
    shy.game.RunFor(NextBallSeconds - 0.15f);
    // Every can off the stand at once, just before the next ball is due.
    for (const auto& can : shy.Rules().CurrentLevel().Cans()) can->Object().SetPosition({0, FallenBelow - 1, 0});
    bool brought = false;
    float shown = 0;
    shy.game.FrameEnded.Add(&shy.game, [&] {
        if (!shy.game.Shows("CanKnockdown")) return;
        shown += Time::Delta();
        brought |= shy.game.Shows("Ball1");
    });
    EXPECT_EQ(shy.game.RunFor(1), Outcome::Won);
    EXPECT_GT(shown, 0.25f) << "the stand still shows when the next ball was due";
    EXPECT_FALSE(brought);
}

TEST(CanKnockdown, TheGroundCatchesEveryCanThatLeavesTheStand) {
    const Vec3 pushes[] = {{0, 1, -4}, {0, 2, 5}, {-6, 1, 0}, {6, 1, 0}, {3, 6, 6}, {-2, 0.5f, -8}};
    for (const Vec3 push : pushes) {
        Shy shy(2);
        shy.WaitForBall();
        const auto& cans = shy.Rules().CurrentLevel().Cans();
        for (const auto& can : cans) can->Object().Get<Body>().SetVelocity(push);
        ASSERT_TRUE(shy.game.RunUntil([&] { return shy.Rules().CurrentLevel().CansDown() == int(cans.size()); }, 4))
            << push.x << " " << push.y << " " << push.z;
        for (const auto& can : cans) EXPECT_GT(can->Object().Position().y, -0.5f) << "it lies on the ground";
        EXPECT_EQ(shy.game.RunFor(0.5f), Outcome::Won);
    }
}

TEST(CanKnockdown, ACanCountsOnceAndTheLastCanOfTheLastBallWins) {
    Shy shy;
    for (int i = 0; i < 4; ++i) shy.ThrowAway();
    const auto& cans = shy.Rules().CurrentLevel().Cans();
    for (std::size_t i = 1; i < cans.size(); ++i) cans[i]->Object().SetPosition({0, FallenBelow - 1, 0});
    shy.game.RunFor(0.5f);
    EXPECT_EQ(shy.Rules().CurrentLevel().CansDown(), int(cans.size()) - 1) << "each once, however long it lies";
    shy.Throw(cans[0]->Object().ToWorld({0, CanHeight * 0.4f, 0}));
    EXPECT_EQ(shy.game.RunFor(5), Outcome::Won);
    EXPECT_FALSE(shy.game.Shows("SecondChanceRetryPopup"));
}

}  // namespace
}  // namespace CanKnockdown

namespace CanKnockdown {
namespace {

TEST(CanKnockdown, TheBasketHoldsAsManyBallsAsAreLeftToBring) {
    Shy shy;
    const auto inBasket = [&] { return int(shy.player.FindAll("Waiting").size()); };
    for (int i = 0; i < 5; ++i) {
        shy.WaitForBall();
        EXPECT_EQ(inBasket(), 4 - i) << "with " << shy.BallsLeft() << ", one of them on the desk";
        shy.ThrowAway();
    }
    EXPECT_EQ(shy.BallsLeft(), "0x");
    EXPECT_EQ(inBasket(), 0);
}

}  // namespace
}  // namespace CanKnockdown
