#include "minigames/common/SugarTube.h"

#include "framework/managers/VibrationManager.h"

using Managers::VibrationManager;

namespace CandyCooking {
namespace {

constexpr float ResetSeconds = 0.1f;
constexpr float TippedDegrees = 180;
const Color MarkerIdle{1, 1, 1, 1};
const Color MarkerOn{0, 1, 0, 1};
const Color MarkerOff{1, 0, 0, 1};

}  // namespace

void TargetRayBehaviour::Tint(Color goal) {
    _targetSprite->color = Mix(_targetSprite->color, goal, Clamp01(Time::Delta() * 10));
}

void TargetRayBehaviour::OnPhysicsStep() {
    if (_completed) return;
    if (!EnableRay) return Tint(MarkerIdle);
    const Ray ray{Object().Position(), Normalized(-Object().Up())};
    if (Physics::Raycast(ray, RayLength, _layerMask)) {
        Tint(MarkerOn);
        _timer += Time::Delta();
        _filler->fill.amount = Clamp01(Arc());
        return;
    }
    if (Physics::Raycast(ray, RayLength, _outLayerMask)) Tint(MarkerOff);
}

void SugarTubeController::OnFirstFrame() {
    _inputManager->Released.Add(this, &SugarTubeController::OnObjectRelease);
    _inputManager->Pressed.Add(this, &SugarTubeController::OnObjectSelected);
    _inputManager->Dragged.Add(this, &SugarTubeController::Move);
    _targetWithoutLerp->SetLocalPosition(_rig->LocalPosition());
    _initialPosition = _rig->LocalPosition();
    Enabled = true;
}

void SugarTubeController::Move(const PointerEvent& data) {
    // The opposite way to the candy's needle: the tube goes where the finger goes.
    Vec3 target = _targetWithoutLerp->LocalPosition();
    target.x = std::clamp(target.x + _stepSize * data.delta.x, _xMin, _xMax);
    target.z = std::clamp(target.z + _stepSize * data.delta.y, _yMin, _yMax);
    _targetWithoutLerp->SetLocalPosition(target);
    _charModelPos = target;
}

void SugarTubeController::MoveTargetWithLerp() {
    const float smoothTime = 1 - std::pow(0.5f, Time::Delta() * ControlLerpSensitivity);
    const Vec3 goal = _targetWithoutLerp->LocalPosition();
    Vec3 now = _rig->LocalPosition();
    now.x = Spring(now.x, goal.x, vel.x, smoothTime, Time::Delta());
    now.y = Spring(now.y, goal.y, vel.y, smoothTime, Time::Delta());
    now.z = Spring(now.z, goal.z, vel.z, smoothTime, Time::Delta());
    _rig->SetLocalPosition(now);
}

void SugarTubeController::OnFrame() {
    if (Enabled) MoveTargetWithLerp();
}

void SugarTubeController::OnObjectSelected() {
    if (!Enabled) return;
    Tween::RotateZ(*_tube, TippedDegrees, TipSeconds).OnComplete([this] {
        _particleSystem->Play();
        _rayBehaviour->EnableRay = true;
    });
}

void SugarTubeController::OnObjectRelease() {
    if (!Enabled) return;
    Tween::CancelAll(*_tube);
    Tween::RotateZ(*_tube, 0, TipSeconds);
    _particleSystem->Stop();
    _rayBehaviour->EnableRay = false;
}

void SugarTubeController::ResetPosition(Action callback) {
    Tween::MoveLocal(*_rig, _initialPosition, ResetSeconds).OnComplete(std::move(callback));
}

void SugarTubeController::Dispose() {
    Enabled = false;
    VibrationManager::StopAllHaptics();
    _inputManager->Released.Remove(this, &SugarTubeController::OnObjectRelease);
    _inputManager->Pressed.Remove(this, &SugarTubeController::OnObjectSelected);
    _inputManager->Dragged.Remove(this, &SugarTubeController::Move);
}

}  // namespace CandyCooking
