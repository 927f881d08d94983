#pragma once

#include "minigames/common/LevelGame.h"
#include "minigames/set1/closest_marble/Lines.h"
#include "minigames/set1/closest_marble/Throwers.h"

namespace ClosestMarble {

struct GameplaySetup {
    Ref<ClosestMarble_PlayerBehaviour> _player;
    Ref<ClosestMarble_BuddyBehaviour> _buddy;
    Ref<Camera> _gameCamera;  /// Moved between the two parents below.
    Ref<SceneObject> _cameraNormalParent;
    Ref<SceneObject> _cameraZoomInParent;
    /// The buddy's mark, then the player's first and second.
    std::vector<Ref<ClosestMarble_LineBehaviour>> _lines;
    Ref<SceneObject> _tutorial;  ///< The drag hint.
    /// The camera goes to a slowing marble only while this is `Player`; nothing changes it, so it goes to every one.
    TurnValue _turn = TurnValue::Player;
};

/// The buddy throws one marble down the lane, then the player throws up to two: the player wins with a marble that
/// comes to rest farther down the lane than the buddy's, and loses when neither does.
class ClosestMarble_Gameplay final : public ComponentWith<GameplaySetup, LevelRules> {
public:
    using ComponentWith::ComponentWith;

    /// As the player's hand holds a marble ready: the first or the second.
    Event<int> MarbleReady;

    void InitGameplay();
    void StartStage(TurnValue turn);
    void CameraZoomIn(SceneObject& ball);
    /// The marble last reported as slowing has come to rest: mark and judge it.
    void EvaluateResult();
    void CloseTutorial() { _tutorial->SetActive(false); }
    void LevelFinished(bool won) { Finish(won); }
    /// The camera glides from where it is into the parent's pose.
    void PutCameraUnder(SceneObject& parent);

    /// 0 while the buddy's marble is judged, then 1 and 2 for the player's.
    int stageIndex = 0;
    /// Where the buddy's marble rests, down the lane.
    float currentScore = 0;
    bool isClosest = false;

private:
    void Begin() override { InitGameplay(); }

    Ref<SceneObject> _currentBall;
};

/// The game's manager, whose one scene the gameplay plays whatever the level.
using ClosestMarble_MinigameManager = LevelGame;

}  // namespace ClosestMarble
