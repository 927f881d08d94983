// The mini-games' shared life: how a finish is taken, the stand-alone runner, and the host, with one instance at a
// time, the level's analytics event, the hold on the last frame, and what lies over the game while the chest room is
// open.

#include <gtest/gtest.h>

#include "framework/GameConfig.h"
#include "framework/GameData.h"
#include "framework/GameManager.h"
#include "framework/managers/LevelManager.h"
#include "framework/managers/MiniGameSystemManager.h"
#include "metagames/badges/BadgeSystemManager.h"
#include "playtest/Fixture.h"
#include "services/ServiceRun.h"
#include "ui/UIManager.h"
#include "ui/panels/GamePanelUI.h"

namespace {

using Managers::LevelManager;
using Managers::MiniGameSystemManager;

// The probe has no parts of its own to wire up, so ProbePrefab passes empty braces for this.
struct ProbeSetup {};

/// A game that does nothing by itself: the test ends it.
class ProbeGame final : public MiniGameWith<ProbeSetup> {
public:
    using ComponentWith::ComponentWith;

private:
    void OnJustAfterMiniGameActivated() override {}
};

// Wraps a function that makes a new object tree on each call: a root with camera and canvas, then
// the game component on that root. The root's name matters, because Instances counts by it. The
// flag is captured by value, since the function may run after this one has returned.
MiniGamePrefab ProbePrefab(bool hasOwnRestartSystem) {
    const auto build = [hasOwnRestartSystem](SceneObject& parent) -> MiniGameManager& {
        SceneObject& root = parent.AddChild("Probe");
        Camera& camera = AddGameCamera(root, {0, 3, -8}, {0, 1, 0});
        Canvas& canvas = AddGameCanvas(root);
        return root.Add<ProbeGame>({}, {.gameType = Fixture::Type,
                                        .camera = camera,
                                        .canvas = canvas,
                                        .hasOwnRestartSystem = hasOwnRestartSystem});
    };
    return {Fixture::Type, 1, build};
}

// The probe is the single prefab in the launch list, and the requested game has the same type, so
// the current mini-game is the probe. Configuration and saved values that a test needs go into
// `prepare`.
PlaytestOptions WithProbe(bool hasOwnRestartSystem, Action prepare = {}) {
    PlaytestOptions options{.game = Fixture::Type, .prepare = std::move(prepare), .attended = false, .consent = true};
    options.launch.games = {{ProbePrefab(hasOwnRestartSystem)}};
    return options;
}

// Walks the whole tree of the current world and adds one for each root named by ProbePrefab. An
// old instance left behind by a restart would make the result 2.
int Instances() {
    int count = 0;
    World::Current().Root().Visit([&](SceneObject& object) { count += object.Name() == "Probe"; });
    return count;
}

// The Ref turns false once its object is destroyed, which is how the restart test sees the old
// instance go. Call this again after a restart instead of keeping the result.
Ref<MiniGameManager> Current() { return MiniGameSystemManager::CurrentMiniGameManager(); }

/// Badges on, with one every five wins and `count` wins so far.
PlaytestOptions WithBadges(int count) {
    return WithProbe(false, [count] {
        GameConfig::SetBadgeSystemEnabled(true);
        // With a mod of 5, a win at count 1 only moves the count to 2, while a win at count 4
        // reaches 5 and opens a badge.
        GameConfig::SetBadgeMod(5);
        Store::SetInt("__BADGE", count);
    });
}

// Three finishes come at 0, 0.1 and 0.2 seconds, each with a delay of 0.3, so the last one is due
// at 0.5.
TEST(MiniGameManager, TheLastFinishBeforeTheDelayCountsAndTheAttemptCountsOneWinForTheBadges) {
    Playtest game{WithBadges(1)};
    Current()->FinishMiniGame(true, 0.3f);
    game.RunFor(0.1f);
    Current()->FinishMiniGame(true, 0.3f);
    game.RunFor(0.1f);
    Current()->FinishMiniGame(false, 0.3f);
    // This brings the clock to 0.45, past 0.3 and 0.4 where the first two calls would have ended
    // the attempt.
    EXPECT_EQ(game.RunFor(0.25f), Outcome::Open) << "The delay counts from the last call";
    EXPECT_EQ(game.RunFor(2), Outcome::Lost);
    // The count was 1: the two winning calls add one point between them, and the loss that decides
    // the outcome does not take it back.
    EXPECT_EQ(BadgeSystemManager::Count(), 2);
}

TEST(MiniGameManager, AFinishDuringTheBadgeIsIgnored) {
    Playtest game{WithBadges(4)};
    Current()->FinishMiniGame(true, 0);
    // The medal shows that the win has been taken. An earlier loss could still replace it, as in
    // the test before.
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("BadgeOpening/Medal"); }, 1));
    Current()->FinishMiniGame(false, 0);
    Current()->OpenRewardedPopup();
    EXPECT_EQ(game.RunFor(6), Outcome::Won);
    EXPECT_EQ(BadgeSystemManager::Count(), 5);
    // A further second gives a wrongly queued second finish time to appear as another outcome.
    game.RunFor(1);
    EXPECT_EQ(game.Outcomes().size(), 1u);
}

// The second chance overrides a win that is still waiting, refuses later finishes and does not
// open twice. Declining it is what turns the attempt into a loss.
TEST(MiniGameManager, OnceTheSecondChanceIsOpenOnlyItsAnswerEndsTheAttempt) {
    Playtest game{WithProbe(false)};
    int openings = 0;
    Current()->RewardedPopupOpening.Add(&game, [&] { ++openings; });
    Current()->FinishMiniGame(true, 0.5f);  // A win still waiting, as a late timer would leave it.
    Current()->OpenRewardedPopup();
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("SecondChanceRetryPopup"); }, 2));
    Current()->FinishMiniGame(true, 0);
    Current()->OpenRewardedPopup();
    EXPECT_EQ(game.RunFor(2), Outcome::Open) << "Neither the waiting win nor a late one ends the attempt";
    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(game.Shows("SecondChanceRetryPopup"));
    game.Tap("Variant/NoThanks");
    EXPECT_EQ(game.RunFor(3), Outcome::Lost);
}

// The first tap proves that the surface gets touches at this point, so the unchanged count after
// the second tap can only come from the end of play.
TEST(MiniGameManager, TheEndOfPlaySwitchesTheGamesTouchesOff) {
    for (const bool lost : {false, true}) {
        SCOPED_TRACE(lost ? "a loss" : "a win");
        Playtest game{WithProbe(false)};
        auto& input = AddTouchSurface(Current()->MiniGameCanvas()).Add<EasyInputManager>();
        int presses = 0;
        input.Selected.Add(&game, [&](const PointerEvent&) { ++presses; });
        game.RunFor(0.1f);
        game.Tap(Vec2{540, 900});
        ASSERT_EQ(presses, 1);
        // The win is due after a second and the next tap comes after 0.1, so touches must go off
        // with the call and not with the outcome.
        lost ? Current()->OpenRewardedPopup() : Current()->FinishMiniGame(true, 1);
        game.RunFor(0.1f);
        game.Tap(Vec2{540, 900});
        EXPECT_EQ(presses, 1);
    }
}

/// The one game of a stand-alone run.
Ref<MiniGameManager> StandAloneGame() { return World::Current().Root().FindInChildren<MiniGameManager>(); }

TEST(StandAloneRunner, InTheBareSceneEveryEndStartsTheGameAfreshWithNoLevelSequenceAround) {
    // Declared before the application so that it is destroyed after it; the folder outlives
    // everything that may write to it.
    const TempFolder data;
    Application application{{.dataFolder = data.Path()}};
    LaunchOptions launch{.games = {{ProbePrefab(false)}},
                         .standAlone = LaunchOptions::StandAlone{Fixture::Type, 0, true}};
    // With badges on, the winning end is tried with the series enabled and still has to lead to a
    // fresh scene.
    GameConfig::SetBadgeSystemEnabled(true);
    Launch(launch);
    application.RunFrame();
    const auto ends = std::to_array<std::function<void(MiniGameManager&)>>({
        [](MiniGameManager& game) { game.FinishMiniGame(true, 0); },
        [](MiniGameManager& game) { game.FinishMiniGame(false, 0); },
        [](MiniGameManager& game) { game.OpenRewardedPopup(); },
    });
    for (const auto& end : ends) {
        // Looked up anew in each pass, because the end tried in the pass before destroyed that
        // instance.
        const Ref<MiniGameManager> before = StandAloneGame();
        ASSERT_TRUE(before);
        end(*before);
        // No Playtest drives this run, so frames are stepped by hand. The reload may take up to
        // thirty of them.
        for (int frame = 0; frame < 30; ++frame) application.RunFrame();
        EXPECT_FALSE(before) << "The scene was loaded afresh";
        EXPECT_TRUE(StandAloneGame());
    }
    EXPECT_FALSE(GameManager::Initialized());
}

// Both kinds of game go through both ways to restart: the panel's button, then the call on the
// game itself. Each must raise LevelRestarted once and leave a single instance.
TEST(MiniGameHost, TheRestartButtonAlwaysLeavesOneInstanceOfTheLevel) {
    for (const bool ownRestart : {false, true}) {
        SCOPED_TRACE(ownRestart ? "a game with its own restart" : "a game built afresh");
        Playtest game{WithProbe(ownRestart)};
        int restarts = 0;
        LevelManager::LevelRestarted.Add(&game, [&] { ++restarts; });
        const Ref<MiniGameManager> first = Current();
        UI::Panels::GamePanelUI::RestartLevelClicked();
        game.RunFor(0.5f);
        EXPECT_EQ(restarts, 1);
        EXPECT_EQ(Instances(), 1);
        EXPECT_FALSE(first) << "The old instance is gone";
        ASSERT_TRUE(Current());
        // Goes through Current because `first` no longer refers to a live object.
        Current()->RestartMiniGame();
        game.RunFor(0.5f);
        EXPECT_EQ(restarts, 2);
        EXPECT_EQ(Instances(), 1);
    }
}

// The finish is taken at once, but the instance stays for a while. A restart in that time must not
// throw the win away: it still counts, the saved level becomes 1 and no second attempt begins.
TEST(MiniGameHost, ARestartDuringTheHoldOnTheLastFrameIsIgnored) {
    Playtest game{WithProbe(false)};
    Current()->FinishMiniGame(true, 0);
    game.RunFor(0.2f);
    ASSERT_TRUE(Current()) << "The hold is still on";
    UI::Panels::GamePanelUI::RestartLevelClicked();
    EXPECT_EQ(game.RunFor(2), Outcome::Won);
    EXPECT_EQ(Store::GetInt(GameDataBase::LEVELKEY), 1);
    EXPECT_EQ(game.Attempts(), 1);
}

TEST(MiniGameHost, AFinishParameterNamedLikeAFixedEntryLosesToIt) {
    Playtest game{WithProbe(false)};
    // Gives the level a duration to report; the check at the end asks for more than 0.4 of this
    // half second.
    game.RunFor(0.5f);
    Current()->FinishMiniGame(false, 0, {{"IsSuccess", true}, {"ScreenName", "Other"}, {"m_Probe", 3}});
    ASSERT_EQ(game.RunFor(2), Outcome::Lost);
    game.Step();
    std::vector<nlohmann::json> sent;
    // Reads the events back from the outbox file. Records without an event name fall back to an
    // empty text and are passed over, and the size check below also rules out a second completion
    // event.
    for (auto& record : ServiceRun::ReadOutbox(App().DataFolder(), "events.jsonl"))
        if (record.value("event", "") == "GD_LevelComplete") sent.push_back(record["parameters"]);
    ASSERT_EQ(sent.size(), 1u);
    // The fixed entry is sent as text, and it wins over the caller's true; a name that clashes
    // with nothing, such as m_Probe, passes through with its value.
    EXPECT_EQ(sent[0]["IsSuccess"], "False");
    EXPECT_EQ(sent[0]["ScreenName"], "Game");
    EXPECT_EQ(sent[0]["m_Probe"], 3);
    EXPECT_GT(sent[0]["m_LevelDuration"].get<double>(), 0.4);
}

constexpr OverlayTypes Hand = OverlayTypes::TutorialHandOverlayUI;
constexpr OverlayTypes Description = OverlayTypes::MiniGameDescriptionOverlayUI;
constexpr OverlayTypes KeyBalloon = OverlayTypes::Floating3DRewardedKeyOverlayUI;

bool IsOpen(OverlayTypes overlay) { return GameManager::UIManager().IsOverlayOpen(overlay); }

/// Pops the balloon that brings the third key, and waits for the room.
void OpenTheRoom(Playtest& game) {
    game.RunFor(1);
    // The calling test has stored two keys, so the one from this balloon makes three.
    ASSERT_TRUE(IsOpen(KeyBalloon));
    game.Tap("KeyBalloon/Balloon");
    // The room's camera stands for the open room here, and its absence for the closed one in the
    // functions that leave it.
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("ChestRoom/Camera"); }, 3));
    game.RunFor(0.5f);
}

/// A lid of a closed chest that a finger would reach.
const SceneObject* ClosedLid(Playtest& game) {
    const SceneObject* found = nullptr;
    // Find gives a const object while Visit hands out mutable ones, hence the cast; nothing is
    // changed here.
    const_cast<SceneObject&>(game.GetPlayer().Find("ChestRoom")).Visit([&](SceneObject& chest) {
        if (found || chest.Name() != "Chest") return;
        const SceneObject& lid = chest.GetChild("Lid");
        const float angle = lid.LocalEuler().x;
        const SceneObject* hit = View::Pick(game.GetPlayer().ScreenOf(lid)).object;
        // Angles wrap round, so a lid just below zero reads as about 359 and still counts as
        // closed, while one at 90 does not. The pick must land in the same chest, or the tap would
        // go to whatever covers it. The first match is kept, and null means that no lid qualifies.
        if ((angle < 5 || angle > 355) && hit && hit->IsWithin(chest)) found = &lid;
    });
    return found;
}

void CloseTheRoomWithItsButton(Playtest& game) {
    for (int i = 0; i < 3; ++i) {
        // Asked again on each round, because the lid opened last must no longer qualify. The short
        // run after the tap gives it time to turn past 5 degrees.
        const SceneObject* lid = ClosedLid(game);
        ASSERT_TRUE(lid);
        game.Do(game.GetPlayer().Tap(*lid));
        game.RunFor(0.3f);
    }
    game.RunFor(1.2f);
    game.Tap("ChestRoom/Canvas/NoThanks");
    ASSERT_TRUE(game.RunUntil([&] { return !game.Shows("ChestRoom/Camera"); }, 3));
}

// Leaves the room without closing it first: the restart itself has to take it away before play
// begins again.
void RestartTheLevel(Playtest& game) {
    UI::Panels::GamePanelUI::RestartLevelClicked();
    ASSERT_TRUE(game.RunToPlay());
    EXPECT_FALSE(game.Shows("ChestRoom/Camera"));
}

// Both ways out get the same checks. The hand and the description are open before the room, closed
// in it and open again afterwards; the balloon has been popped and is not expected back.
TEST(MiniGameHost, TheChestRoomClosesTheOverlaysOverTheGameUntilItHasGone) {
    struct Case {
        const char* name;
        void (*leave)(Playtest&);
    };
    for (const Case& test : {Case{"closed", CloseTheRoomWithItsButton}, Case{"restarted", RestartTheLevel}}) {
        SCOPED_TRACE(test.name);
        Playtest game{Fixture::Options(-1, -1, [] {
            Store::SetInt(GameData::REWARDEDKEYKEY, 2);
            GameConfig::SetDescriptionStatus(true);
        })};
        ASSERT_TRUE(IsOpen(Hand));
        ASSERT_TRUE(IsOpen(Description));
        OpenTheRoom(game);
        EXPECT_FALSE(IsOpen(Hand));
        EXPECT_FALSE(IsOpen(Description));
        EXPECT_FALSE(IsOpen(KeyBalloon));
        test.leave(game);
        EXPECT_TRUE(IsOpen(Hand));
        EXPECT_TRUE(IsOpen(Description));
    }
}

}  // namespace
