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
};

/// Walk while no doll looks your way, lift your finger to hide, and reach the finish.
class Controller final : public ComponentWith<ControllerSetup, Arena::Controller<Level>> {
public:
    using ComponentWith::ComponentWith;

    void CloseTutorial();
    void FinishGame();
    void FailGame();
    /// What the runner's volume has run into: the finish, or a doll's gaze.
    void OnPlayerEntered(Collider& other);

    Player::PlayerController& Player() const { return CurrentLevel().PlayerController(); }

private:
    void Init() override;
    Routine CloseTutorialLate();
};

using DollMazeMiniGameManager = LevelGame;
using Manager = DollMazeMiniGameManager;

}  // namespace DollMaze
