/*
 * Declares the rules of a round and the level they act on. Level hands out the floor, player,
 * rivals and finish arrow, while Controller holds the joystick, camera, tutorial and board. The
 * floor reaches the board and the rivals through Controller, and reports back to it when the rows
 * run out.
 */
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

    // The accessor has the same name as its type, so inside the class the type must be written
    // with its namespace.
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
    // Bar the way from the start section until the first row has settled.
    std::vector<Ref<SceneObject>> _startColliders;
};

/// Cross the rows on the colour that the doll's board shows before the other cells open under you.
class Controller final : public ComponentWith<ControllerSetup, Arena::Controller<Level>> {
public:
    using ComponentWith::ComponentWith;

    // Handler of the joystick's first touch; it removes itself when called.
    void StartGame();
    void Finish();
    void Fail();
    /// After the last row: a win some seconds later, unless the player has fallen by then.
    void FinishBroken();
    // Called for row 0, which has no row before it whose front could be opened.
    void CloseStartColliders();

    // The floor asks this before raising a row, so no new row begins after an outcome.
    bool GameFinished() const { return HasOutcome(); }
    ModularDynamicJoystick& Joystick() const { return *_joystick; }
    SimonSays::DollController& DollController() const { return *_dollController; }

private:
    void Init() override;
    Routine StartGameLate();
    // Handed to Lost, so the heavy vibration comes some seconds after the fall begins.
    Routine FallEnding();
};

using SimonSaysMiniGameManager = LevelGame;
using Manager = SimonSaysMiniGameManager;

}  // namespace SimonSays
