/*
 * Passes the stick's axes to the mover in each frame while Movement_Update is subscribed, and
 * plays the character's fall.
 */
#include "minigames/common/arena/JoystickPlayer.h"

namespace Arena {

// Comes before Movement_Enabled, since Movement_Update uses the references filled here.
void JoystickPlayer::Init(ModularDynamicJoystick& joystick) {
    _joystick = joystick;
    _movementController->AnimationController = _animationController;
    _movementController->CharacterController = _characterController;
    _animationController->CharacterAnimator = _characterAnimator;
}

void JoystickPlayer::Movement_Update() {
    // Set before Control_Update, which reads both axes.
    _movementController->InputHorizontal = _joystick->Horizontal();
    _movementController->InputVertical = _joystick->Vertical();
    _movementController->Control_Update();
}

void JoystickPlayer::Fall() {
    _animationController->FallAnim();
    Tween::MoveY(Object(), Object().Position().y - _fallDepth, _fallSeconds).Ease(Ease::InQuad);
}

}  // namespace Arena
