#include <gtest/gtest.h>

#include "minigames/set2/kendama/Levels.h"
#include "minigames/set2/kendama/Rules.h"
#include "minigames/set2/kendama/Tuning.h"
#include "playtest/Playtest.h"

namespace {

using namespace KendamaTime;

constexpr auto Game = MiniGameTypes::KendamaTime;
const Vec2 Thumb{540, 1100};
constexpr float Gravity = 9.81f;
/// What a player learns of the toys by looking: how tall the cup is, and where a ball waits in the tube.
constexpr float CupHeight = Tuning::CupDepth + 0.08f;
constexpr float HeldBallY = Tuning::GateY + Tuning::BallRadius;
/// Seconds from deciding to tap to the tap's landing.
constexpr float TapLag = 2.0f / 60;

/// Where the middle of the cup's mouth is seen, and when.
struct Sighting {
    double time;
    Vec3 mouth;
};

/// Watches the cup slide to and fro, learns its rhythm, and taps when a ball let go now will meet the cup's mouth
/// (to win), or land far from it (to lose).
Routine Drop(Player& player, bool intoTheCup) {
    std::deque<Sighting> seen;
    std::vector<double> crossings;  // When the cup passed under the tube going right.
    float widest = 0;
    double lastTap = -10;
    float lastOffset = 0;
    while (player.Playing()) {
        co_await NextFrame();
        const SceneObject* cup = player.See("Cup");
        const SceneObject* tube = player.See("Tube");
        if (!cup || !tube) continue;
        const double now = Time::Now();
        const Vec3 mouth = cup->ToWorld({0, CupHeight, 0});
        const float tubeX = tube->Position().x;
        if (!seen.empty() && seen.back().mouth.x < tubeX && mouth.x >= tubeX) crossings.push_back(now);
        seen.push_back({now, mouth});
        widest = std::max(widest, std::abs(mouth.x - tubeX));
        if (crossings.size() < 2) continue;
        const double period = crossings.back() - crossings[crossings.size() - 2];
        while (seen.size() > 2 && seen[1].time < now - 2 * period) seen.pop_front();
        // Where the cup was one rhythm before the ball would arrive is where it will be then.
        const auto at = [&](double time) {
            const auto later = std::ranges::find_if(seen, [&](const Sighting& s) { return s.time >= time; });
            return later == seen.end() ? seen.back().mouth : later->mouth;
        };
        float lead = 0.8f;
        for (int i = 0; i < 3; ++i) {
            const float drop = std::max(0.1f, HeldBallY - at(now + lead - period).y);
            lead = std::sqrt(2 * drop / Gravity) + TapLag;
        }
        const float offset = at(now + lead - period).x - tubeX;
        const bool rested = now - lastTap > 1.2;
        const bool timed =
            intoTheCup ? lastOffset * offset <= 0 && std::abs(offset) < 0.3f : std::abs(offset) > 0.85f * widest;
        lastOffset = offset;
        if (rested && timed) {
            lastTap = now;
            co_await player.Tap(Thumb);
        }
    }
}

Routine Win(Player& player) { return Drop(player, true); }
Routine Lose(Player& player) { return Drop(player, false); }

const Listed<Bots> bots{{Game, Win, Lose}};

/// A queue of balls with its zones and cup and no scene around them: the zones and the cup are told what enters them.
struct Queue {
    Application application;
    SceneObject& root = World::Current().Root().AddChild("Game");
    Touch& input = root.AddChild("Input").Add<Touch>();
    KendamaTimeSnapActivator& losing = root.AddChild("Losing").Add<KendamaTimeSnapActivator>({.IsDeactivator = true});
    KendamaTimeSnapActivator& arming = root.AddChild("Arming").Add<KendamaTimeSnapActivator>();
    SceneObject& spot = root.AddChild("Spot", {{0, 1, 0}});
    Animator& moves = root.AddChild("Cup").Add<Animator>();
    KendamaBehaviour& cup = moves.Object().Add<KendamaBehaviour>({.Animator = moves, .BallCorrectPosTransform = spot});
    std::vector<Ref<KendamaTimeBallBehaviour>> balls;
    KendamaTimeBallQueueManager* queue = nullptr;
    std::vector<bool> results;

    /// Balls that float where they are put, unless `falling`.
    explicit Queue(int count, bool falling = false) {
        for (int i = 0; i < count; ++i) {
            SceneObject& ball = root.AddChild("Ball", {{3 * float(i), 5, 0}});
            ball.Add<Collider>({.volume = Volume::Sphere(Tuning::BallRadius)});
            Body& body = ball.Add<Body>({.kinematic = true, .gravity = falling});
            auto& rest = ball.Add<RestWatch>({._body = body,
                                              ._slowest = Tuning::RestSpeed,
                                              ._stillSeconds = Tuning::RestSeconds,
                                              ._longestSeconds = Tuning::LongestLooseSeconds});
            balls.emplace_back(ball.Add<KendamaTimeBallBehaviour>({._rest = rest}));
        }
        queue = &root.Add<KendamaTimeBallQueueManager>({.BallBehaviours = balls, .Deactivator = losing});
        queue->Complete.Add(&root, [this](bool won) { results.push_back(won); });
        application.RunFrame();
        queue->Initialize(input);
    }

    void Tap() { input.Pressed(PointerEvent{}); }
    /// Taps far enough apart that each releases a ball.
    void ReleaseAll() {
        for (std::size_t i = 0; i < balls.size(); ++i) {
            Tap();
            application.RunFor(Tuning::NextBallSeconds + 0.05f);
        }
    }
    Collider& Of(int ball) const { return balls[std::size_t(ball)]->Object().Get<Collider>(); }
};

TEST(KendamaTime, TapsTooSoonAreDroppedNotSavedAndTapsAfterTheLastBallReleaseNothing) {
    Queue level(2);
    level.Tap();
    level.Tap();
    EXPECT_EQ(level.queue->Released(), 1);
    EXPECT_EQ(level.balls[0]->Object().GetLayer(), FreeBall);
    EXPECT_EQ(level.balls[1]->Object().GetLayer(), Layer::Default);
    level.application.RunFor(Tuning::NextBallSeconds - 0.05f);
    level.Tap();
    level.application.RunFor(0.1f);
    EXPECT_EQ(level.queue->Released(), 1);  // The early tap was not kept for later.
    level.Tap();
    EXPECT_EQ(level.queue->Released(), 2);
    level.application.RunFor(Tuning::NextBallSeconds + 0.05f);
    level.Tap();
    EXPECT_EQ(level.queue->Released(), 2);
}

TEST(KendamaTime, EachBallIsLostOnceWhereverItFallsAndOnlyTheLastLossEndsTheLevel) {
    Queue level(2);
    level.ReleaseAll();
    level.losing.OnTriggerEnter(level.Of(0));  // Straight in, never armed.
    level.arming.OnTriggerEnter(level.Of(0));
    level.losing.OnTriggerEnter(level.Of(0));  // In again: it counts once.
    EXPECT_EQ(level.queue->Lost(), 1);
    EXPECT_FALSE(level.balls[0]->IsAbleToSnap);
    EXPECT_TRUE(level.results.empty());
    level.losing.OnTriggerEnter(level.Of(1));
    EXPECT_EQ(level.results, std::vector<bool>{false});
    level.losing.OnTriggerEnter(level.Of(1));
    EXPECT_EQ(level.results, std::vector<bool>{false});
}

TEST(KendamaTime, OnlyAnArmedBallSnapsAndTheFirstCatchWinsWhateverWasLostBefore) {
    Queue level(3);
    level.ReleaseAll();
    level.cup.OnTriggerEnter(level.Of(0));  // Unarmed: it is not caught.
    EXPECT_FALSE(level.balls[0]->Snapped());
    level.losing.OnTriggerEnter(level.Of(1));
    // A lost ball that an arming zone arms again may still be caught.
    level.losing.OnTriggerEnter(level.Of(0));
    level.arming.OnTriggerEnter(level.Of(0));
    level.cup.OnTriggerEnter(level.Of(0));
    EXPECT_TRUE(level.balls[0]->Snapped());
    EXPECT_TRUE(level.balls[0]->Rigidbody().kinematic);
    EXPECT_FALSE(level.moves.IsEnabled());  // The cup stops where it is.
    EXPECT_EQ(level.results, std::vector<bool>{true});

    // The cup holds one ball, and the level ends once.
    level.arming.OnTriggerEnter(level.Of(2));
    level.cup.OnTriggerEnter(level.Of(2));
    level.losing.OnTriggerEnter(level.Of(2));
    EXPECT_FALSE(level.balls[2]->Snapped());
    EXPECT_EQ(level.results, std::vector<bool>{true});
    level.application.RunFor(Tuning::SnapSeconds + 0.05f);
    EXPECT_LT(Distance(level.balls[0]->Object().Position(), level.spot.Position()), 1e-3f);
}

TEST(KendamaTime, AReleasedBallThatLiesStillOutsideTheCupOrNeverStopsIsLostSoTheLevelEnds) {
    Queue level(2, true);
    // The first lands on a ledge that no zone covers; the second is flung sideways for ever, with nothing to stop it.
    level.root.AddChild("Ledge", {{0, 4, 0}}).Add<Collider>({.volume = Volume::Box({1, 0.2f, 1})});
    level.balls[1]->Object().Get<Body>().gravity = false;
    level.ReleaseAll();
    level.balls[1]->Rigidbody().SetVelocity({1, 0, 0});
    level.application.RunFor(2);
    EXPECT_EQ(level.queue->Lost(), 1);
    EXPECT_TRUE(level.balls[0]->IsFailed);
    EXPECT_TRUE(level.results.empty());
    level.application.RunFor(Tuning::LongestLooseSeconds - 2);
    EXPECT_EQ(level.results, std::vector<bool>{false});
}

TEST(KendamaTime, ACaughtBallIsNeverLostForLyingStill) {
    Queue level(1, true);
    level.ReleaseAll();
    level.arming.OnTriggerEnter(level.Of(0));
    level.cup.OnTriggerEnter(level.Of(0));
    level.application.RunFor(Tuning::LongestLooseSeconds + 1);
    EXPECT_EQ(level.queue->Lost(), 0);
    EXPECT_EQ(level.results, std::vector<bool>{true});
}

TEST(KendamaTime, ADroppedBallFallsThroughTheRingAndAMissRollsAwayIntoTheGutter) {
    Playtest game{Game};
    const auto& balls = game.Get<KendamaTimeBallQueueManager>().BallBehaviours;
    // Dropped as the cup turns at the right end of its slide, the ball lands well behind it.
    game.RunUntil([&] { return game.GetPlayer().Find("Cup").Position().x > 1.6f; }, 5);
    game.Tap(Thumb);
    game.RunUntil([&] { return balls[0]->IsAbleToSnap; }, 1);
    EXPECT_TRUE(balls[0]->IsAbleToSnap);
    game.RunFor(5);
    EXPECT_TRUE(balls[0]->IsFailed);
    EXPECT_LT(balls[0]->Object().Position().z, -1.5f);  // Toward the player, down the tray.
    EXPECT_NEAR(balls[1]->Object().Position().y, Tuning::GateY + Tuning::BallRadius, 0.05f);  // The next one waits.
    EXPECT_EQ(game.RunFor(1), Outcome::Open);
}

}  // namespace

namespace {

TEST(KendamaTime, TheGoalIsSaidAndTheBallsLeftCountDownAtEachOneLetGo) {
    Playtest game{Game};
    Player& player = game.GetPlayer();
    ASSERT_TRUE(game.RunToPlay());
    EXPECT_EQ(player.Find("Goal/Text").Find<Label>()->text, "Catch a ball in the cup");
    const Ref<const Label> left{*player.Find("BallsLeft/Text").Find<Label>()};
    std::vector<std::string> shown{left->text};
    game.FrameEnded.Add(&game, [&] {
        if (left && left->text != shown.back()) shown.push_back(left->text);
    });
    // Every ball dropped wide of the cup.
    EXPECT_EQ(game.Play(Bot::lose), Outcome::Lost);
    EXPECT_EQ(shown, (std::vector<std::string>{"5 balls left", "4 balls left", "3 balls left", "2 balls left",
                                               "1 ball left", "0 balls left"}));
}

}  // namespace
