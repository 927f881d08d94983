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
    /// Built under the rules' own object, whose pieces report to them.
    std::vector<Template<Level>> _levels;
};

/// Pass the little doll on by touching someone before the count runs out, and be the last one left.
class Controller final : public ComponentWith<ControllerSetup, Arena::Controller> {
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
