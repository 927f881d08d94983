#include <gtest/gtest.h>

#include "minigames/set3/tuho/TuhoController.h"
#include "playtest/Playtest.h"
#include "playtest/Throws.h"

namespace Tuho {
namespace {

constexpr auto Game = MiniGameTypes::Tuho;
/// Up the screen: long enough for the fastest throw, which drops into the mouth.
constexpr float Full = 720;
/// A quarter of the screen, as a person swipes: the fastest throw already.
constexpr float Ordinary = Screen::Height / 4;
/// Far too short: the stick lands before the pot.
constexpr float Short = 330;
/// Across, along with a full swipe: into an ear.
constexpr float ToEar = 200;

/// The stick in the hand, while it waits for a swipe.
const SceneObject* Ready(Player& player) { return player.See("Ready"); }

/// Starts the round with a tap, then throws each stick that waits, a reaction after it is ready, by the swipe that
/// `aim` says, from just below the stick.
Routine ThrowEach(Player& player, std::function<Vec2()> aim) {
    if (!player.See("CountdownTimer/Display")) {
        co_await player.React();
        co_await player.Tap(Vec2{Screen::Width / 2, Screen::Height * 0.6f});
    }
    co_await ::ThrowEach(player, Ready, [&player, aim](Vec2 at) -> std::optional<Throw> {
        const Vec2 from = at + Vec2{0, -60};
        const Vec2 to = from + aim();
        return Throw{from, to, player.Luck().Range(1500, Player::TopSpeed)};
    });
}

/// Long and straight up, with a hand's wobble: into the mouth.
Routine Win(Player& player) {
    return ThrowEach(player, [&player] {
        return Vec2{player.Luck().Range(-25, 25), Full + player.Luck().Range(-40, 80)};
    });
}

/// Short every time.
Routine Lose(Player& player) {
    return ThrowEach(player, [&player] {
        return Vec2{player.Luck().Range(-60, 60), Short + player.Luck().Range(-40, 30)};
    });
}

const Listed<Bots> bots{{Game, Win, Lose}};

/// A test's hand.
struct Thrower {
    Thrower() {
        Rules().Decided.Add(&game, [this, label = Ref<const Label>{*player.Find("Score").Find<Label>()}](bool) {
            judged = label->text;
        });
        game.Tap(Vec2{Screen::Width / 2, Screen::Height * 0.6f});
    }
    /// The swipe, from the stick in the hand, once there is one, and then a pause.
    void Throw(Vec2 swipe, float pause = 0.2f) {
        ASSERT_TRUE(game.RunUntil([&] { return Ready(player) != nullptr; }, 5));
        const Vec2 from = player.ScreenOf(*Ready(player));
        game.Do(player.Swipe(from, from + swipe, 3000));
        game.RunFor(pause);
    }
    TuhoController& Rules() const { return *const_cast<SceneObject&>(player.Find("Thrower")).Find<TuhoController>(); }
    std::string Score() const { return player.Find("Score").Find<Label>()->text; }
    std::vector<Ref<Stick>> Sticks() const { return Rules().Object().Parent()->FindAllInChildren<Stick>(Search::All); }

    Playtest game{Game};
    Player& player = game.GetPlayer();
    std::string judged;  ///< The score shown as the result was taken.
};

TEST(Tuho, ALongStraightSwipeFindsTheMouthASlantedOneAnEarAndAShortOneTheGround) {
    const struct {
        Vec2 swipe;
        const char* score;
    } throws[] = {{{0, Full}, "025"},     {{0, Ordinary}, "025"}, {{40, 1100}, "025"},  {{-ToEar, Full}, "050"},
                  {{ToEar, Full}, "050"}, {{0, Short}, "000"},    {{400, Full}, "000"}, {{0, -600}, "000"}};
    for (const auto& each : throws) {
        Thrower hand;
        hand.Throw(each.swipe, 2.5f);
        EXPECT_EQ(hand.Score(), each.score) << each.swipe.x << ", " << each.swipe.y;
    }
}

}  // namespace
}  // namespace Tuho

namespace Tuho {
namespace {

const Vec2 Mouth{0, Full};
const Vec2 Ground{0, Short};

TEST(Tuho, ASwipeBelowTheLeastPowerKeepsTheStickInTheHand) {
    Thrower hand;
    hand.Throw({0, 120});
    EXPECT_TRUE(Ready(hand.player)) << "the stick still waits";
    EXPECT_FALSE(hand.Sticks()[0]->Thrown());
    hand.Throw(Mouth, 2.5f);
    EXPECT_EQ(hand.Score(), "025");
}

TEST(Tuho, TheLastStickIsWaitedForAndTheScoreShownIsTheScoreJudged) {
    struct Case {
        int mouths;
        Outcome outcome;
        const char* score;
    };
    for (const Case& test : {Case{3, Outcome::Won, "075"}, Case{2, Outcome::Lost, "050"}}) {
        Thrower hand;
        for (int i = 0; i < 8 - test.mouths; ++i) hand.Throw(Ground);
        for (int i = 0; i < test.mouths; ++i) hand.Throw(Mouth);
        // The last stick is still in the air, a quarter of a second after it left the hand.
        EXPECT_EQ(hand.game.RunFor(0.3f), Outcome::Open);
        EXPECT_EQ(hand.game.RunFor(4), test.outcome);
        EXPECT_EQ(hand.judged, test.score);
    }
}

TEST(Tuho, AtTheEndOfTheCountdownNoStickComesAndTheSticksLeftCountForNothing) {
    Thrower hand;
    hand.Throw(Mouth, 0);
    const auto& timer = *hand.player.Find("CountdownTimer").Find<CountdownTimer>();
    EXPECT_TRUE(hand.game.RunUntil([&] { return timer.Shown() == 29; }, 2));
    EXPECT_TRUE(hand.game.RunUntil([&] { return timer.Shown() == 1; }, 29));
    // Thrown just before the time runs out, so that the next stick is on its way as it does.
    hand.game.RunFor(0.4f);
    hand.Throw(Mouth, 0);
    EXPECT_FALSE(Ready(hand.player));
    const auto sticks = hand.Sticks();
    EXPECT_TRUE(hand.game.RunUntil([&] { return !hand.judged.empty(); }, 4));
    EXPECT_FALSE(Ready(hand.player)) << "the stick on its way stays in the quiver";
    EXPECT_EQ(hand.judged, "050") << "the stick thrown in time was waited for";
    EXPECT_EQ(std::ranges::count_if(sticks, [](const auto& stick) { return stick->Thrown(); }), 2);
    EXPECT_EQ(hand.game.RunFor(1), Outcome::Lost);
}

TEST(Tuho, AStickThatLandsOnTheOneInTheHandLeavesItToBeThrown) {
    Thrower hand;
    const auto sticks = hand.Sticks();
    hand.Throw(Ground, 0);
    ASSERT_TRUE(hand.game.RunUntil([&] { return Ready(hand.player) != nullptr; }, 2));
    // The first, still in flight, is dropped onto the second as it waits.
    SceneObject& first = sticks[0]->Object();
    first.SetPosition(sticks[1]->Object().Position() + Vec3{0, 0.35f, 0});
    first.Find<Body>()->SetVelocity({0, -2, 0});
    hand.game.RunFor(0.3f);
    ASSERT_NE(sticks[1]->Object().Find<Body>(), nullptr);
    const Vec3 held = sticks[1]->Object().Position();
    hand.Throw(Mouth, 0.3f);
    EXPECT_TRUE(sticks[1]->Thrown());
    EXPECT_GT(Distance(sticks[1]->Object().Position(), held), 0.5f) << "it flies";
    EXPECT_TRUE(hand.game.RunUntil([&] { return hand.Score() == "025"; }, 3));
}

TEST(Tuho, TheHintSaysThatTheFirstSwipeStartsTheClockAndThenHowToThrow) {
    Playtest game{Game};
    Player& player = game.GetPlayer();
    const auto hint = [&] { return player.Find("Hint").FindInChildren<Label>(Search::All)->text; };
    EXPECT_EQ(hint(), "Your first swipe starts the clock");
    game.Do(player.Swipe({Screen::Width / 2, 500}, {Screen::Width / 2, 1200}, 3000));
    game.RunFor(0.2f);
    EXPECT_EQ(hint(), "Swipe up to throw the stick into the pot");
    EXPECT_FALSE(Ready(player)) << "that swipe threw nothing";
}

TEST(Tuho, ReachingTheWinningScoreSaysSoAtOnceWhileTheSticksLeftAreThrown) {
    Thrower hand;
    const auto goal = [&] { return hand.player.Find("ScoreBoard/Goal").Find<Label>()->text; };
    for (int i = 0; i < 2; ++i) hand.Throw(Mouth, 1.5f);
    EXPECT_EQ(goal(), "75 to win");
    hand.Throw(Mouth, 1.5f);
    EXPECT_EQ(goal(), "Winning score!");
    EXPECT_TRUE(hand.game.Outcomes().empty()) << "the sticks left are still to throw";
}

TEST(Tuho, ScoreParticlesShowOnlyFromAHundredOn) {
    Thrower hand;
    const auto confetti = [&] {
        int shown = 0;
        for (const auto& emitter : hand.Rules().Object().Parent()->Parent()->FindAllInChildren<Emitter>(Search::All)) {
            shown += emitter->Object().IsActiveInScene() && emitter->Rules().playsOnEnable;
        }
        return shown;
    };
    for (int i = 0; i < 3; ++i) hand.Throw(Mouth, 1.5f);
    EXPECT_EQ(hand.Score(), "075");
    EXPECT_EQ(confetti(), 0);
    hand.Throw(Mouth, 1.5f);
    EXPECT_EQ(hand.Score(), "100");
    EXPECT_EQ(confetti(), 1);
}

}  // namespace
}  // namespace Tuho
