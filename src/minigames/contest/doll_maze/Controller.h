#pragma once

#include "minigames/common/arena/Controller.h"
#include "minigames/common/arena/FollowCamera.h"
#include "minigames/contest/doll_maze/Level.h"
#include "minigames/contest/doll_maze/Triggers.h"
#include "minigames/contest/doll_maze/Tuning.h"

namespace DollMaze {

using Arena::ModularDynamicJoystick;
using CameraController = Arena::FollowCamera;

struct ControllerSetup {
    Ref<ModularDynamicJoystick> _joystick;
    Ref<SceneObject> _tutorial;
    Ref<CameraController> _cameraController;
    /// Each built under the controller, whose pieces it reaches from there.
    std::vector<Template<Level>> _levels;
};

/// Walk while no doll looks your way, lift your finger to hide, and reach the finish.
class Controller final : public ComponentWith<ControllerSetup, Arena::Controller> {
public:
    using ComponentWith::ComponentWith;

    void Init(int levelIndex) override;
    void CloseTutorial();
    void FinishGame();
    void FailGame();

    Player::PlayerController& Player() const { return _currentLevel->PlayerController(); }
    bool Finished() const { return _finished; }

private:
    Routine CloseTutorialLate();

    Ref<Level> _currentLevel;
    bool _finished = false;
};

using DollMazeMiniGameManager = LevelGame;
using Manager = DollMazeMiniGameManager;

}  // namespace DollMaze
