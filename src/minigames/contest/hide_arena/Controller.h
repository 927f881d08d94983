#pragma once

#include "minigames/common/arena/AiRunners.h"
#include "minigames/common/arena/Controller.h"
#include "minigames/common/arena/FollowCamera.h"
#include "minigames/common/arena/JoystickPlayer.h"
#include "minigames/common/arena/Triggers.h"
#include "minigames/contest/hide_arena/Doll.h"
#include "minigames/contest/hide_arena/Pieces.h"

namespace HideArena {

namespace Player {
using Arena::AnimationController;
using Arena::MovementController;
using PlayerController = Arena::JoystickPlayer;
}  // namespace Player

namespace Ai {
using Arena::AiController;
using Arena::AiPlayer;
}  // namespace Ai

namespace Triggers {
using namespace Arena::Triggers;
}  // namespace Triggers

using Arena::ModularDynamicJoystick;
using CameraController = Arena::FollowCamera;

struct LevelSetup {
    Ref<Player::PlayerController> _player;
    std::vector<Ref<GroundPiece>> _pieces;  ///< In falling order.
    Ref<Ai::AiController> _aiController;
    float _gazeSpeed = 1.5f;  ///< The doll's pace on this level.
    float _sweepSeconds = 4;
};

/// The root of one level: its player, its floor and its runners.
class Level final : public ComponentWith<LevelSetup> {
public:
    using ComponentWith::ComponentWith;

    Player::PlayerController& Player() const { return *_player; }
    const std::vector<Ref<GroundPiece>>& Pieces() const { return _pieces; }
    Ai::AiController& AIController() const { return *_aiController; }
    float GazeSpeed() const { return _gazeSpeed; }
    float SweepSeconds() const { return _sweepSeconds; }
};

struct ControllerSetup {
    Ref<ModularDynamicJoystick> _joystick;
    Ref<SceneObject> _tutorial;
    Ref<HideArena::ArenaController> _arenaController;
    Ref<CameraController> _cameraController;
    Ref<CountdownTimer> _countdownTimer;
    Ref<HideArena::Doll> _doll;
    std::vector<Template<Level>> _levels;
};

/// Stand on the floor while it drops piece by piece, and keep out of the doll's lasers, until the last count ends.
class Controller final : public ComponentWith<ControllerSetup, Arena::Controller>, public Arena::Single<Controller> {
public:
    using ComponentWith::ComponentWith;

    void Init(int levelIndex) override;
    void CloseTutorial();
    void FinishGame();
    void FailGame();
    void OnNextOrder(Vec3 offset);
    void OnPlayerFall();
    void OnPlayerBurn();
    void OnRadarHitThePlayers();
    void SetAiControllerForGrounds(const std::vector<Ref<GroundPiece>>& pieces);

    ModularDynamicJoystick& Joystick() const { return *_joystick; }
    Ai::AiController& AiController() const { return _currentLevel->AIController(); }
    Level& CurrentLevel() const { return *_currentLevel; }
    bool IsGameFinished() const { return _isGameFinished; }

private:
    Ref<Level> _currentLevel;
    Ref<Player::PlayerController> _player;
    bool _isGameFinished = false;
};

namespace Triggers {

/// Tells the controller what the player's volume has run into.
class PlayerTrigger final : public Component, public ContactReceiver {
private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Triggers

namespace Ai {

struct AiTriggerSetup {
    Ref<AiPlayer> _aiPlayer;
};

/// Tells the roster what a runner's volume has run into.
class HideArenaAiTrigger final : public ComponentWith<AiTriggerSetup>, public ContactReceiver {
public:
    using ComponentWith::ComponentWith;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
};

}  // namespace Ai

using HideArenaMiniGameManager = LevelGame;
using Manager = HideArenaMiniGameManager;

}  // namespace HideArena
