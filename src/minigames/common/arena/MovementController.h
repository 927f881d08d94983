#pragma once

#include "engine/physics/CharacterMover.h"
#include "minigames/common/arena/AnimationController.h"
#include "minigames/common/arena/GravityChecker.h"

namespace Arena {

struct MovementSetup {
    Ref<GravityChecker> _gravityChecker;  ///< Where there is one, a fall shows while the floor is gone.
    float _moveSpeed = 7;                 ///< Units a second.
    float _turnSmoothTime = 0.1f;         ///< Seconds.
    float _minControlSpeed = 0.15f;       ///< Below this input length the runner stands.
    bool _gravityOn = false;
    float _gravity = 9.81f;     ///< Units a second squared.
    float _terminalSpeed = 20;  ///< Units a second; a fall grows no faster.
};

/// Walks a character by stick input at one speed, turning it smoothly toward where it goes.
class MovementController final : public ComponentWith<MovementSetup> {
public:
    using ComponentWith::ComponentWith;

    Ref<CharacterMover> CharacterController;
    Ref<Arena::AnimationController> AnimationController;
    float InputHorizontal = 0;
    float InputVertical = 0;

    /// One step of movement.
    void Control_Update();

private:
    float _turnSmoothVelocity = 0;
    float _gravityCurrent = 0;
};

}  // namespace Arena
