#pragma once

#include "minigames/common/arena/Controller.h"
#include "minigames/common/arena/FollowCamera.h"
#include "minigames/contest/hide_arena/ArenaController.h"
#include "minigames/contest/hide_arena/Doll.h"
#include "minigames/contest/hide_arena/Level.h"
#include "minigames/contest/hide_arena/Triggers.h"

namespace HideArena {

using Arena::ModularDynamicJoystick;
using CameraController = Arena::FollowCamera;

struct ControllerSetup {
    Ref<ModularDynamicJoystick> _joystick;
    Ref<SceneObject> _tutorial;
    Ref<HideArena::ArenaController> _arenaController;
    Ref<CameraController> _cameraController;
    Ref<CountdownTimer> _countdownTimer;
    Ref<HideArena::Doll> _doll;
};

/// Stand on the floor while it drops piece by piece, and keep out of the doll's lasers, until the last count ends.
class Controller final : public ComponentWith<ControllerSetup, Arena::Controller<Level>> {
public:
    using ComponentWith::ComponentWith;

    void CloseTutorial();
    void FinishGame();
    void FailGame();
    void OnNextOrder(Vec3 offset);
    /// What the player's volume has run into: a hole where a floor has gone, a laser, or the radar.
    void OnPlayerEntered(Collider& other);
    void OnPlayerFall();
    void OnPlayerBurn();
    void OnRadarHitThePlayers();
    void SetAiControllerForGrounds(const std::vector<Ref<GroundPiece>>& pieces);

    ModularDynamicJoystick& Joystick() const { return *_joystick; }
    Ai::AiController& AiController() const { return CurrentLevel().AIController(); }
    bool IsGameFinished() const { return HasOutcome(); }

private:
    void Init() override;

    Ref<Player::PlayerController> _player;
};

using HideArenaMiniGameManager = LevelGame;
using Manager = HideArenaMiniGameManager;

}  // namespace HideArena
