#include "minigames/common/arena/MovementController.h"

namespace Arena {

void MovementController::Control_Update() {
    const Vec3 input{InputHorizontal, 0, InputVertical};
    const Vec3 direction = Length(input) > 0 ? Normalized(input) : Vec3{};
    if (_gravityOn) {
        // The fall speed is that of the present fall, never more than a terminal speed, and ends on the ground.
        _gravityCurrent = std::max(_gravityCurrent - _gravity * Time::Delta(), -_terminalSpeed);
        if (_gravityChecker && _gravityChecker->Falling) AnimationController->FallAnim();
        CharacterController->Move({0, _gravityCurrent * Time::Delta(), 0});
        if (CharacterController->IsGrounded()) _gravityCurrent = 0;
    }
    if (Length(direction) < _minControlSpeed) {
        AnimationController->IdleAnim();
        return;
    }
    const float targetYaw = Degrees(std::atan2(direction.x, direction.z));
    SceneObject& body = Object();
    const float yaw = SpringAngle(body.Euler().y, targetYaw, _turnSmoothVelocity, _turnSmoothTime, Time::Delta());
    body.SetEuler({0, yaw, 0});
    CharacterController->Move(Heading(targetYaw) * _moveSpeed * Length(direction) * Time::Delta());
    AnimationController->RunAnim();
}

}  // namespace Arena
