#include <gtest/gtest.h>

#include "minigames/set2/jacks/Levels.h"
#include "minigames/set2/jacks/Rules.h"
#include "minigames/set2/jacks/Tuning.h"
#include "playtest/Playtest.h"

namespace Jacks {
namespace {

constexpr auto Game = MiniGameTypes::JackGame;
constexpr std::string_view Throw = "ThrowButton/Face";

/// The stones that lie on the mat, as a player sees them: shown, and low on its cloth. A stone picked up is lifted off
/// it, and the bowl stands beside it.
std::vector<const SceneObject*> StonesOnMat(const Player& player) {
    constexpr Vec3 Cloth{1.35f, 0.15f, 0.92f};  ///< Half the mat's width and depth, and a stone's height above it.
    std::vector<const SceneObject*> lying;
    const SceneObject* mat = player.See("Mat");
    if (!mat) return lying;
    for (const SceneObject* stone : player.FindAll("Stone")) {
        const Vec3 off = stone->Position() - mat->Position();
        const bool onCloth = std::abs(off.x) < Cloth.x && off.y < Cloth.y && std::abs(off.z) < Cloth.z;
        const SceneObject* pebble = stone->FindChild("Pebble");
        if (onCloth && pebble && pebble->WorldScale().x > 0.01f) lying.push_back(stone);
    }
    return lying;
}

/// Throws the ball whenever the button shows, and while it is up taps the stones on the mat, each once unless it
/// stays there, up to `picks` a stage. A game found with the ball up already is played on from there.
Routine Play(Player& player, int picks) {
    std::map<const SceneObject*, double> tapped;
    int picked = 0;
    while (player.Playing()) {
        if (const SceneObject* button = player.See(Throw)) {
            co_await player.React();
            co_await player.Tap(*button);
            // The stones lie still until the ball is well up: a player learns to wait for it.
            co_await Seconds(Tuning::ThrowSeconds);
            tapped.clear();
            picked = 0;
            continue;
        }
        const SceneObject* next = nullptr;
        for (const SceneObject* stone : StonesOnMat(player)) {
            const auto at = tapped.find(stone);
            if (at == tapped.end() || Time::Now() - at->second > 0.5) next = stone;
        }
        if (!next || picked >= picks) {
            co_await NextFrame();
            continue;
        }
        tapped[next] = Time::Now();
        ++picked;
        co_await player.Tap(*next);
    }
}

Routine Win(Player& player) { return Play(player, 1000); }
/// Picks one stone, so that nobody is told what to do, and lets the ball come down.
Routine Lose(Player& player) { return Play(player, 1); }

const Listed<Bots> bots{{Game, Win, Lose}};

/// The game on the screen, played by touches.
struct Porch {
    Playtest game{Game};
    Player& player = game.GetPlayer();
    JacksGameplay& rules = game.Get<JacksGameplay>();
    JacksGroundHandler& ground = game.Get<JacksGroundHandler>();

    void ThrowBall() {
        ASSERT_TRUE(game.RunUntil([&] { return game.Shows(Throw); }, 3));
        game.RunFor(0.35f);
        game.Tap(Throw);
    }
    /// Taps every stone on the mat, a tap apart.
    void PickAll() {
        for (const SceneObject* stone : StonesOnMat(player)) game.Tap(player.ScreenOf(*stone));
    }
    /// Presses every stone of the stage in one frame, quicker than any hand.
    void PressAll() {
        for (const auto& stone : ground.JacksOnGround()) stone->Object().Get<Touch>().Pressed(PointerEvent{});
    }
};

TEST(JackGame, EveryStageCanBeThrownAndItsStonesTakeTapsOnlyOnceTheBallIsUp) {
    Porch porch;
    for (int stage = 0; stage < 2; ++stage) {
        porch.ThrowBall();
        EXPECT_EQ(porch.rules.StageIndex(), stage);
        // Too soon: the stone stays.
        porch.game.Tap(porch.player.ScreenOf(*StonesOnMat(porch.player).front()));
        EXPECT_EQ(porch.ground.CurrentCollected(), 0);
        porch.game.RunFor(Tuning::ThrowSeconds);
        EXPECT_FALSE(porch.game.Shows(Throw));
        porch.PickAll();
        EXPECT_EQ(porch.ground.CurrentCollected(), Stages[stage].stonesOnGround);
    }
    EXPECT_EQ(porch.rules.StageIndex(), 1);
    ASSERT_TRUE(porch.game.RunUntil([&] { return porch.game.Shows(Throw); }, 3));
    EXPECT_EQ(porch.rules.StageIndex(), 2);
}

TEST(JackGame, StonesPickedInOneBreathEachTakeAPlaceOfTheirOwnInTheBowl) {
    Porch porch;
    std::set<const SceneObject*> places;
    for (int stage = 0; stage < 2; ++stage) {
        porch.ThrowBall();
        porch.game.RunFor(Tuning::ThrowSeconds + 0.05f);
        const auto stones = porch.ground.JacksOnGround();
        porch.PressAll();
        porch.game.RunFor(Tuning::StoneCollectSeconds + 0.1f);
        for (const auto& stone : stones) {
            const SceneObject* place = stone->Object().Parent();
            EXPECT_EQ(place->Name(), "BowlSlot");
            EXPECT_TRUE(places.insert(place).second) << "two stones in one place";
        }
    }
    EXPECT_EQ(int(places.size()), Stages[0].stonesOnGround + Stages[1].stonesOnGround);
}

TEST(JackGame, AClearedStageDropsTheBallOnTheGaugeAndWaitsASecond) {
    Porch porch;
    const SceneObject& gauge = porch.player.Find("BallGauge/BallImage");
    const float bottom = gauge.LocalPosition().y;
    porch.ThrowBall();
    porch.game.RunFor(Tuning::ThrowSeconds + 1.2f);
    EXPECT_GT(gauge.LocalPosition().y, bottom + 100);
    porch.PressAll();
    EXPECT_NEAR(gauge.LocalPosition().y, bottom, 1e-3f);
    porch.game.RunFor(Tuning::NextStageSeconds - 0.1f);
    EXPECT_EQ(porch.rules.StageIndex(), 0);
    porch.game.RunFor(0.2f);
    EXPECT_EQ(porch.rules.StageIndex(), 1);
}

TEST(JackGame, StonesGlowOnlyWhileTheyCanBeTakenAndTheBallStaysUpUntilTheStagesTimeRunsOut) {
    Porch porch;
    const auto glowing = [&] { return porch.player.FindAll("Ready").size(); };
    porch.ThrowBall();
    porch.game.RunFor(Tuning::ThrowSeconds - 0.1f);
    EXPECT_EQ(glowing(), 0u) << "the stones can't be taken yet, and look it";
    porch.game.RunFor(0.15f);
    EXPECT_EQ(int(glowing()), Stages[0].stonesOnGround) << "now they can";
    porch.PickAll();
    EXPECT_EQ(glowing(), 0u) << "a stone picked glows no more";

    // The next stage's ball, left to come down.
    porch.ThrowBall();
    const SceneObject& rubber = porch.player.Find("Ball/Rubber");
    const float rest = rubber.Position().y;
    float highest = 0, lowest = 100;
    porch.game.RunFor(1);  // On its way up.
    porch.game.FrameEnded.Add(&porch.game, [&] {
        if (porch.rules.HasOutcome()) return;
        highest = std::max(highest, rubber.Position().y - rest);
        lowest = std::min(lowest, rubber.Position().y - rest);
    });
    ASSERT_TRUE(porch.game.RunUntil([&] { return porch.rules.HasOutcome(); }, Stages[1].stageDuration))
        << "the time ran out";
    EXPECT_GT(lowest, 0.3f * highest) << "the ball came down before the time ran out";
    EXPECT_EQ(glowing(), 0u);
}

TEST(JackGame, AnIdleThrowStopsTheBallForTheHintUntilAStoneIsPickedAndThenRunsOut) {
    Porch porch;
    auto& timer = porch.game.Get<JacksTimer>();
    porch.ThrowBall();
    const float duration = Stages[0].stageDuration;
    porch.game.RunFor(Tuning::ThrowSeconds + duration * (1 - Tuning::HintBelow) + 0.1f);
    ASSERT_TRUE(porch.game.Shows("Hint"));
    const float left = timer.CurrentTime();
    EXPECT_EQ(porch.game.RunFor(3), Outcome::Open);
    EXPECT_FLOAT_EQ(timer.CurrentTime(), left);

    porch.game.Tap(porch.player.ScreenOf(*StonesOnMat(porch.player).front()));
    EXPECT_FALSE(porch.game.Shows("Hint"));
    EXPECT_TRUE(porch.game.RunUntil([&] { return porch.rules.HasOutcome(); }, left + 0.1f));
    EXPECT_TRUE(porch.rules.IsGameFinished());
    // After the time is out no stone is taken.
    const int picked = porch.ground.CurrentCollected();
    porch.PressAll();
    EXPECT_EQ(porch.ground.CurrentCollected(), picked);
}

TEST(JackGame, AStonePickedEarlyMeansTheHintNeverShows) {
    Porch porch;
    porch.ThrowBall();
    porch.game.RunFor(Tuning::ThrowSeconds + 0.1f);
    porch.game.Tap(porch.player.ScreenOf(*StonesOnMat(porch.player).front()));
    EXPECT_TRUE(porch.rules.TutorShown());
    bool hinted = false;
    EXPECT_TRUE(porch.game.RunUntil([&] { return (hinted |= porch.game.Shows("Hint")), porch.rules.HasOutcome(); },
                                    Stages[0].stageDuration));
    EXPECT_FALSE(hinted);
    EXPECT_TRUE(porch.rules.IsGameFinished());
}

}  // namespace
}  // namespace Jacks
