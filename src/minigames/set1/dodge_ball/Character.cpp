/*
 * Lets the player lean the figure by dragging, with the camera swaying along, and drops it as a
 * rag doll when asked. Initialize subscribes to the touch input and Dispose unsubscribes; IsEnable
 * gates the handlers between. The tutorial hand leaves on a press or drag and returns on release,
 * and _tutorialHandOpen keeps its triggers from repeating.
 */
#include "minigames/set1/dodge_ball/Character.h"

namespace DodgeBall {

void DodgeBallCharacterController::Initialize(Touch& input, SceneObject& camera, Animator& tutorial) {
    _inputManager = input;
    _camTransform = camera;
    _tutorial = tutorial;
    input.Dragged.Add(this, &DodgeBallCharacterController::Drag);
    input.Released.Add(this, &DodgeBallCharacterController::Release);
    input.Pressed.Add(this, &DodgeBallCharacterController::Select);
    _rigidbodies = _transform->FindAllInChildren<Body>();
    IsEnable = true;
}

void DodgeBallCharacterController::Drag(const PointerEvent& event) {
    if (!IsEnable) return;
    if (_tutorialHandOpen) {
        _tutorialHandOpen = false;
        _tutorial->SetTrigger(TutorialKey::Exit);
    }
    const Vec2 d = event.delta;
    const Quat q = _transform->LocalRotation();
    // The quaternion's own components are pushed and clamped, not its angles.
    Quat target = q;
    // With q.x at 0.1, a push of 0.5 and a limit of 0.3, the target is 0.3; a t of 0.1 then moves
    // x to 0.12 before normalizing.
    target.x = std::clamp(q.x + d.y, -_zRotLimiter, _zRotLimiter);
    target.z = std::clamp(q.z - d.x, -_xRotLimiter, _xRotLimiter);
    // Capped at 1, so that a long frame stops at the target instead of passing it.
    const float t = std::min(1.0f, Time::Delta() * _dodgeSpeed);
    _transform->SetLocalRotation(glm::normalize(q * (1 - t) + target * t));

    const Quat c = _camTransform->LocalRotation();
    Quat sway = c;
    sway.y = std::clamp(c.y + d.x, -_camXRotLimit, _camXRotLimit);
    const float s = std::min(1.0f, Time::Delta() * _cameraSway);
    _camTransform->SetLocalRotation(glm::normalize(c * (1 - s) + sway * s));
}

void DodgeBallCharacterController::Select(const PointerEvent&) {
    if (!IsEnable || !_tutorialHandOpen) return;
    _tutorialHandOpen = false;
    _tutorial->SetTrigger(TutorialKey::Exit);
}

void DodgeBallCharacterController::Release(const PointerEvent&) {
    if (!IsEnable || _tutorialHandOpen) return;
    _tutorialHandOpen = true;
    _tutorial->SetTrigger(TutorialKey::Enter);
}

void DodgeBallCharacterController::ActivateRagDoll() {
    // The animator goes first, or it would keep posing the parts that the physics is to move.
    _pegAnimator->SetEnabled(false);
    for (const auto& body : _rigidbodies) {
        if (body->kinematic) body->kinematic = false;
    }
    // Pushed after the loop, since a kinematic body does not answer to forces.
    _leanBody->AddForce({0, 0, -_fallForce});
}

void DodgeBallCharacterController::Dispose() {
    IsEnable = false;
    // Without an earlier Initialize there is no input to unsubscribe from.
    if (!_inputManager) return;
    _inputManager->Dragged.Remove(this, &DodgeBallCharacterController::Drag);
    _inputManager->Released.Remove(this, &DodgeBallCharacterController::Release);
    _inputManager->Pressed.Remove(this, &DodgeBallCharacterController::Select);
}

}  // namespace DodgeBall
