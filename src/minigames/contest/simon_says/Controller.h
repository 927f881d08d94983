#pragma once

#include "minigames/common/arena/Controller.h"
#include "minigames/common/arena/FollowCamera.h"
#include "minigames/contest/simon_says/Board.h"
#include "minigames/contest/simon_says/Runners.h"
#include "minigames/contest/simon_says/Tuning.h"

namespace SimonSays {

using Arena::ModularDynamicJoystick;
using CameraController = Arena::FollowCamera;

struct LevelSetup {
    Ref<SimonSays::GroundController> _groundController;
    Ref<Player::PlayerController> _player;
    Ref<SceneObject> _finishArrow;
    Ref<Ai::AiController> _aiController;
};

class Level final : public ComponentWith<LevelSetup> {
public:
    using ComponentWith::ComponentWith;

    SimonSays::GroundController& GroundController() const { return *_groundController; }
    Player::PlayerController& Player() const { return *_player; }
    SceneObject& FinishArrow() const { return *_finishArrow; }
    Ai::AiController& AIController() const { return *_aiController; }
};

struct ControllerSetup {
    Ref<ModularDynamicJoystick> _joystick;
    Ref<CameraController> _cameraController;
    Ref<SceneObject> _tutorial;
    Ref<SimonSays::DollController> _dollController;
    std::vector<Ref<SceneObject>> _startColliders;
    /// Each built under the controller, whose pieces it reaches from there.
    std::vector<Template<Level>> _levels;
};

/// Cross the rows on the colour that the doll's board shows before the other cells open under you.
class Controller final : public ComponentWith<ControllerSetup, Arena::Controller> {
public:
    using ComponentWith::ComponentWith;

    void Init(int levelIndex) override;
    void StartGame();
    void Finish();
    void Fail();
    void FinishBroken() { Start(FinishBrokenLate()); }
    void CloseStartColliders();

    bool GameFinished = false;
    Level& CurrentLevel() const { return *_currentLevel; }
    ModularDynamicJoystick& Joystick() const { return *_joystick; }
    SimonSays::DollController& DollController() const { return *_dollController; }

private:
    Routine StartGameLate();
    Routine FinishBrokenLate();

    Ref<Level> _currentLevel;
};

using SimonSaysMiniGameManager = LevelGame;
using Manager = SimonSaysMiniGameManager;

}  // namespace SimonSays
