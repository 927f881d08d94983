#pragma once

#include "minigames/common/arena/Controller.h"
#include "minigames/common/arena/FollowCamera.h"
#include "minigames/common/arena/JoystickPlayer.h"
#include "minigames/contest/doll_maze/Tuning.h"

namespace DollMaze {

class Controller;

using Arena::ModularDynamicJoystick;
using CameraController = Arena::FollowCamera;

struct DollSetup {
    Ref<SceneObject> _head;         ///< What sweeps, the doll's gaze and its cone with it.
    Ref<SceneObject> _fireObject;   ///< Shown when the doll fires.
    Ref<SceneObject> _radarObject;  ///< The cone that she sees with; hidden when she fires.
    float _duration = 2;            ///< Seconds of one sweep.
    float _angle = 90;              ///< Degrees of one sweep.
};

/// A doll whose head sweeps from side to side without end, and who fires at whoever her cone finds.
class Doll final : public ComponentWith<DollSetup> {
public:
    using ComponentWith::ComponentWith;

    void Looking_Start();
    void Looking_Stop() { Tween::CancelAll(*_head); }
    void Fire();
};

namespace Triggers {

struct DollTriggerSetup {
    Ref<DollMaze::Doll> _doll;
};

/// A volume through which one doll sees.
class DollTrigger final : public ComponentWith<DollTriggerSetup> {
public:
    using ComponentWith::ComponentWith;

    DollMaze::Doll& Doll() const { return *_doll; }
};

/// The finish volume.
class FinishTrigger final : public Component {};

struct PlayerTriggerSetup {
    Ref<Controller> _rules;
};

/// Tells the controller what the runner's volume has run into.
class PlayerTrigger final : public ComponentWith<PlayerTriggerSetup>, public ContactReceiver {
public:
    using ComponentWith::ComponentWith;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Triggers

namespace Player {

using Arena::AnimationController;
using Arena::MovementController;

struct PlayerSetup {
    Ref<SceneObject> _playerTrigger;
    Ref<SceneObject> _sneakObject;
    Ref<SceneObject> _playerModel;
    Ref<SceneObject> _sneakParticle;
};

/// The runner: it walks while a finger is on the stick and hides in its disguise while none is.
class PlayerController final : public ComponentWith<PlayerSetup, Arena::JoystickPlayer> {
public:
    using ComponentWith::ComponentWith;

    void Movement_Enabled();
    void Movement_Disabled();
    void Busted() { _animationController->BustedAnim(); }
    void Finished();
    void SneakOn();
    void SneakOff();
    bool Hiding() const { return _sneakOn; }

private:
    bool _sneakOn = false;
};

}  // namespace Player

struct LevelSetup {
    Ref<Player::PlayerController> _playerController;
    std::vector<Ref<Doll>> _dolls;
    Ref<SceneObject> _finishRunTo;
};

class Level final : public ComponentWith<LevelSetup> {
public:
    using ComponentWith::ComponentWith;

    Player::PlayerController& PlayerController() const { return *_playerController; }
    const std::vector<Ref<Doll>>& Dolls() const { return _dolls; }
    SceneObject& FinishRunTo() const { return *_finishRunTo; }
};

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
