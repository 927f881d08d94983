#pragma once

#include "framework/input/ModularDynamicJoystick.h"
#include "minigames/common/arena/MovementController.h"

namespace Arena {

using ModularJoystick::Scripts::ModularDynamicJoystick;

struct JoystickPlayerSetup {
    Ref<MovementController> _movementController;
    Ref<AnimationController> _animationController;
    Ref<CharacterMover> _characterController;
    Ref<Animator> _characterAnimator;
    float _fallDepth = 4;  ///< How far a fall takes it down, in units.
    float _fallSeconds = 0.8f;
};

/// The player's character, walked by the on-screen stick. Its per-frame behaviours are methods on `OnUpdate`.
class JoystickPlayer : public ComponentWith<JoystickPlayerSetup> {
public:
    using ComponentWith::ComponentWith;

    /// Takes the stick and wires the mover to the character.
    void Init(ModularDynamicJoystick& joystick);
    void Movement_Enabled() { OnUpdate.Add(this, &JoystickPlayer::Movement_Update); }
    void Movement_Disabled() { OnUpdate.Remove(this, &JoystickPlayer::Movement_Update); }
    void Movement_Update();
    /// Drops through where the floor was.
    void Fall();
    void Fail() { _animationController->FailAnim(); }
    void Victory() { _animationController->VictoryAnim(); }

    ModularDynamicJoystick& Joystick() const { return *_joystick; }
    Event<> OnUpdate;

protected:
    void OnFrame() override { OnUpdate(); }

    Ref<ModularDynamicJoystick> _joystick;
};

}  // namespace Arena
