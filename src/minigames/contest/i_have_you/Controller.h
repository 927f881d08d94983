/*
 * Declares the round's controller, which ties the player, the doors, the two dolls and the
 * elimination count together. The scene parts come in through ControllerSetup, while the player is
 * fetched from the level. Other code reaches the shared parts through the accessors.
 */
#pragma once

#include "minigames/common/arena/Controller.h"
#include "minigames/common/arena/FollowCamera.h"
#include "minigames/contest/i_have_you/Dolls.h"
#include "minigames/contest/i_have_you/Doors.h"
#include "minigames/contest/i_have_you/Level.h"

namespace IHaveYou {

using Arena::AnimationController;
using Arena::ModularDynamicJoystick;
using Arena::MovementController;
using CameraController = Arena::FollowCamera;

struct ControllerSetup {
    Ref<CountdownTimer> _countdownTimer;
    Ref<ModularDynamicJoystick> _modularDynamicJoystick;
    Ref<CameraController> _cameraController;
    Ref<SceneObject> _tutorial;
    Ref<IHaveYou::GamePlayManager> _gamePlayManager;
    Ref<IHaveYou::MiniDoll> _miniDoll;
    Ref<DoorsController> _doorsController;
    Ref<IHaveYou::Doll> _doll;
};

/// Pass the little doll on by touching someone before the count runs out, and be the last one left.
class Controller final : public ComponentWith<ControllerSetup, Arena::Controller<Level>> {
public:
    using ComponentWith::ComponentWith;

    void StartGame();
    void FinishGame();
    void FailGame();

    ModularDynamicJoystick& Joystick() const { return *_modularDynamicJoystick; }
    // These accessors share their names with the types they return, so inside the class the types
    // need the IHaveYou:: prefix.
    IHaveYou::GamePlayManager& GamePlayManager() const { return *_gamePlayManager; }
    IHaveYou::MiniDoll& MiniDoll() const { return *_miniDoll; }
    IHaveYou::Doll& Doll() const { return *_doll; }

private:
    void Init() override;
    void End();

    // Empty until Init takes it from the current level; StartGame and End use it unchecked.
    Ref<IHaveYou::PlayerController> _player;
};

using IHaveYouMiniGameManager = LevelGame;
using Manager = IHaveYouMiniGameManager;

}  // namespace IHaveYou
