#pragma once

#include "minigames/common/CountdownTimer.h"
#include "minigames/common/arena/AiRunners.h"
#include "minigames/common/arena/Controller.h"
#include "minigames/common/arena/FollowCamera.h"
#include "minigames/common/arena/JoystickPlayer.h"
#include "minigames/contest/i_have_you/Players.h"

namespace IHaveYou {

using Arena::AnimationController;
using Arena::ModularDynamicJoystick;
using Arena::MovementController;
using CameraController = Arena::FollowCamera;

struct PlayerSetup {
    Ref<IHaveYou::GamePlayer> _gamePlayer;
};

/// The player's contestant: walked by the stick once play starts, and out when the count ends on it.
class PlayerController final : public ComponentWith<PlayerSetup, Arena::JoystickPlayer> {
public:
    using ComponentWith::ComponentWith;

    IHaveYou::GamePlayer& GamePlayer() const { return *_gamePlayer; }
    void Eliminate();
    void DollGet();
    void DollGive();
};

class AiController;

struct AiPlayerSetup {
    Ref<IHaveYou::GamePlayer> _gamePlayer;
    float _wanderRadius = 5;  ///< How far away it looks for somewhere to wander to.
};

/// A runner that wanders and keeps away from the holder, and hunts the nearest contestant while it holds the doll.
class AiPlayer final : public ComponentWith<AiPlayerSetup, Arena::AiPlayer> {
public:
    using ComponentWith::ComponentWith;

    static constexpr float HuntSeconds = 0.3f;

    void Init(AiController& aiController, GamePlayManager& gamePlayManager);
    void Activate() override;
    void DeActivate() override;
    void Hunt_Start() {
        _hunt = Every(0.1f, HuntSeconds, [this] { Hunt_Invoke(); });
    }
    void Hunt_Stop() { _hunt.Stop(); }
    void Hunt_Invoke();
    void Fail();
    void Eliminate();
    void DollGet();
    void DollGive() { Hunt_Stop(); }

    IHaveYou::GamePlayer& GamePlayer() const { return *_gamePlayer; }

private:
    void PatrolAndFlee_Update() override;
    void Patroling();
    void SearchWalkPoint();

    Ref<AiController> _aiController;
    Ref<GamePlayManager> _gamePlayManager;
    Vec3 _walkPoint;
    bool _walkPointSet = false;
    Task _hunt;
};

struct AiControllerSetup {
    std::vector<Ref<AiPlayer>> _aiPlayers;
    std::vector<Ref<SceneObject>> _patrolPoints;
};

/// The level's runners.
class AiController final : public ComponentWith<AiControllerSetup> {
public:
    using ComponentWith::ComponentWith;

    void Init();
    void EliminateAi(AiPlayer& ai);
    /// Every runner but the holder runs from the holder.
    void SetNewFleeTarget(SceneObject& target, AiPlayer* aiHasDoll);
    void RemainAi_Victory();

    const std::vector<Ref<AiPlayer>>& AIPlayers() const { return _aiPlayers; }
    const std::vector<Ref<AiPlayer>>& RemainAiPlayers() const { return _remainAiPlayers; }

private:
    std::vector<Ref<AiPlayer>> _remainAiPlayers;
};

struct LevelSetup {
    Ref<IHaveYou::PlayerController> _playerController;
    Ref<IHaveYou::AiController> _aiController;
    int _eliminateDuration = 5;  ///< Seconds between eliminations after the first.
};

class Level final : public ComponentWith<LevelSetup> {
public:
    using ComponentWith::ComponentWith;

    IHaveYou::PlayerController& PlayerController() const { return *_playerController; }
    IHaveYou::AiController& AIController() const { return *_aiController; }
    int EliminateDuration() const { return _eliminateDuration; }
};

struct ControllerSetup {
    Ref<CountdownTimer> _countdownTimer;
    Ref<ModularDynamicJoystick> _modularDynamicJoystick;
    Ref<CameraController> _cameraController;
    Ref<SceneObject> _tutorial;
    Ref<IHaveYou::GamePlayManager> _gamePlayManager;
    Ref<IHaveYou::MiniDoll> _miniDoll;
    Ref<DoorsController> _doorsController;
    Ref<IHaveYou::Doll> _doll;
    std::vector<Template<Level>> _levels;
};

/// Pass the little doll on by touching someone before the count runs out, and be the last one left.
class Controller final : public ComponentWith<ControllerSetup, Arena::Controller>, public Arena::Single<Controller> {
public:
    using ComponentWith::ComponentWith;

    void Init(int levelIndex) override;
    void StartGame();
    void FinishGame();
    void FailGame();

    ModularDynamicJoystick& Joystick() const { return *_modularDynamicJoystick; }
    Level& CurrentLevel() const { return *_currentLevel; }
    IHaveYou::GamePlayManager& GamePlayManager() const { return *_gamePlayManager; }
    IHaveYou::MiniDoll& MiniDoll() const { return *_miniDoll; }
    IHaveYou::Doll& Doll() const { return *_doll; }
    bool Finished() const { return _finished; }

private:
    void End();

    Ref<Level> _currentLevel;
    Ref<IHaveYou::PlayerController> _player;
    bool _finished = false;
};

using IHaveYouMiniGameManager = LevelGame;
using Manager = IHaveYouMiniGameManager;

}  // namespace IHaveYou
