// The tutorial hand: shown only in the games that are listed for it, and never after it was finished.

#include <gtest/gtest.h>

#include "framework/GameConfig.h"
#include "framework/managers/MiniGameSystemManager.h"
#include "framework/tutorial/EasyTutorialHandler.h"
#include "playtest/Playtest.h"

namespace {

using Managers::TutorialManager;

// The order of the members matters: the camera comes from the running game and the hand data uses
// that camera, so `game` must be initialised first. The constructor's body runs after all three
// and hides any hand the game itself has put up.
struct Stage {
    Stage() {
        TutorialManager::HideHand();
        game.RunFor(0.1f);
    }

    bool HandShown() const { return game.Shows("TutorialHand/Hand"); }

    Playtest game{MiniGameTypes::XoX};
    Camera& camera = Managers::MiniGameSystemManager::CurrentMiniGameManager()->MiniGameCamera();
    TutorialManager::HandMovementData tap{camera, HandActionTypes::Click, {}, {}, LoopTypes::Normal, 1};
};

TEST(TutorialManager, AFinishedHandIsNotRestartedAndAnUnlistedGameShowsNone) {
    Stage stage;
    TutorialManager::RestartTutorialHand();
    EXPECT_FALSE(stage.HandShown()) << "Restarted after it was hidden";

    // Unlike a restart, a new request does bring the hand back after it was hidden.
    TutorialManager::ShowHand(stage.tap);
    EXPECT_TRUE(stage.HandShown());
    TutorialManager::HideHand();
    EXPECT_FALSE(stage.HandShown());

    GameConfig::SetTutorialHandGames({"B"});
    TutorialManager::ShowHand(stage.tap);
    EXPECT_FALSE(stage.HandShown()) << "The game's code is not in the list";
}

// The hand is due after 1 second and the finish comes at 0.5. The check at 1.5 is past the due
// time, so the waiting start must have been cancelled.
TEST(EasyTutorialHandler, AFinishBeforeTheDelayIsOverShowsNoHand) {
    Stage stage;
    SceneObject& root = World::Current().Root();
    SceneObject& from = root.AddChild("From");
    auto& tutorial =
        root.AddChild("Tutorial")
            .Add<GameMechBehaviours::Tutorial::EasyTutorialHandler>(
                {._tutorialPhases = {{.RenderingCamera = stage.camera, .FromObject = from, .ToObject = from}}});

    tutorial.ShowTutorial(0, 1);
    stage.game.RunFor(0.5f);
    tutorial.Finish();
    stage.game.RunFor(1);
    EXPECT_FALSE(stage.HandShown());

    // The handler can be used again after a finish; this time the delay runs out undisturbed.
    tutorial.ShowTutorial(0, 1);
    stage.game.RunFor(1.2f);
    EXPECT_TRUE(stage.HandShown());
}

}  // namespace
