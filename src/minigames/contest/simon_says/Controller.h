#pragma once

#include "minigames/common/arena/AiRunners.h"
#include "minigames/common/arena/Controller.h"
#include "minigames/common/arena/FollowCamera.h"
#include "minigames/common/arena/JoystickPlayer.h"
#include "minigames/common/arena/Triggers.h"
#include "minigames/contest/simon_says/Floor.h"

namespace SimonSays {

using Arena::ModularDynamicJoystick;
using CameraController = Arena::FollowCamera;

namespace Triggers {
using Arena::Triggers::FallTrigger;
}  // namespace Triggers

namespace Player {

using Arena::AnimationController;
using Arena::GravityChecker;
using Arena::MovementController;

struct PlayerSetup {};

/// The player's runner: walked by the stick from the first touch, and out once it drops below the course.
class PlayerController final : public ComponentWith<PlayerSetup, Arena::JoystickPlayer>, public ContactReceiver {
public:
    using ComponentWith::ComponentWith;

    static constexpr float LostBelow = -5;

    void Fall();
    void Victory() { _characterAnimator->SetTrigger("Victory"); }

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Player

namespace Ai {

using Arena::Triggers::AiFallTrigger;

struct AiPlayerSetup {};

/// A runner that crosses row by row to the point it is sent to.
class AiPlayer final : public ComponentWith<AiPlayerSetup, Arena::AiPlayer> {
public:
    using ComponentWith::ComponentWith;

    void SetTarget(SceneObject& goTo) { _agent->SetDestination(goTo.Position()); }
    void Victory() {
        DeActivate();
        _animationController->VictoryAnim();
    }

private:
    void AgentStranded() override { Log::Info("Agent InActive"); }
};

/// Tells the roster what a runner's volume has run into.
struct SimonSaysAiTriggerSetup {
    Ref<AiPlayer> _aiPlayer;
};

class SimonSaysAiTrigger final : public ComponentWith<SimonSaysAiTriggerSetup>, public ContactReceiver {
public:
    using ComponentWith::ComponentWith;

private:
    void OnTriggerEnter(Collider& other) override;
};

struct AiOrderPoints {
    std::vector<Ref<SceneObject>> _points;
};

struct AiControllerSetup {
    std::vector<Ref<AiPlayer>> _aiPlayers;
    std::vector<AiOrderPoints> _orderPoints;  ///< One entry a row: a point on each cell.
    std::vector<int> _truePath;               ///< For each row, which of its points is safe.
};

/// The runners still in the race, and where each is sent on every row.
class AiController final : public ComponentWith<AiControllerSetup> {
public:
    using ComponentWith::ComponentWith;

    void Init() { _remainAiPlayers = _aiPlayers; }
    void RemainAi_Init();
    void SendRemainAisToRandomOrderPoint(int orderIndex);
    void Ai_SetFall(AiPlayer& aiPlayer);

    const std::vector<Ref<AiPlayer>>& RemainAiPlayers() const { return _remainAiPlayers; }
    const std::vector<Ref<AiPlayer>>& AiPlayers() const { return _aiPlayers; }

private:
    std::vector<Ref<AiPlayer>> _remainAiPlayers;
};

}  // namespace Ai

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
    std::vector<Template<Level>> _levels;
};

/// Cross the rows on the colour that the doll's board shows before the other cells open under you.
class Controller final : public ComponentWith<ControllerSetup, Arena::Controller>, public Arena::Single<Controller> {
public:
    using ComponentWith::ComponentWith;

    static constexpr float BrokenSeconds = 5;

    void Init(int levelIndex) override;
    void StartGame();
    void Finish();
    void Fail();
    void FinishBroken();
    void CloseStartColliders();

    bool GameFinished = false;
    Level& CurrentLevel() const { return *_currentLevel; }
    ModularDynamicJoystick& Joystick() const { return *_joystick; }
    SimonSays::DollController& DollController() const { return *_dollController; }

private:
    Routine StartGameLate();

    Ref<Level> _currentLevel;
};

using SimonSaysMiniGameManager = LevelGame;
using Manager = SimonSaysMiniGameManager;

}  // namespace SimonSays
