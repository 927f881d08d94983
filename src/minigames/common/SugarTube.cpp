/*
 * Pours sugar by finger. Drags move a target at once and each frame brings the rig some way after
 * it; a press tips the tube, and once it is over, starts the stream and the ray. While the ray is
 * on, each physics step that finds the mould adds its time to the fill, and a release ends both
 * stream and ray.
 */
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
    // A step of 0.02 seconds covers a fifth of the colour still to go, so the tint eases in; the
    // clamp keeps a long step from overshooting.
    _targetSprite->color = Mix(_targetSprite->color, goal, Clamp01(Time::Delta() * 10));
}

void TargetRayBehaviour::OnPhysicsStep() {
    if (_completed) return;
    if (!EnableRay) return Tint(MarkerIdle);
    const Ray ray{Object().Position(), Normalized(-Object().Up())};
    // The mould is tried first, so the surroundings count only when the ray misses it. If both
    // miss, the marker keeps its colour.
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
    // The target starts where the rig stands, so the rig has nowhere to go before the first drag.
    _targetWithoutLerp->SetLocalPosition(_rig->LocalPosition());
    _initialPosition = _rig->LocalPosition();
    Enabled = true;
}

void SugarTubeController::Move(const PointerEvent& data) {
    _charModelPos = _travel.Drag(*_targetWithoutLerp, data.delta);
}

void SugarTubeController::MoveTargetWithLerp() {
    // The share of the way left to cover, whatever the frame rate: at a sensitivity of 15, half of
    // it goes every 1/15 of a second.
    const float smoothTime = 1 - std::pow(0.5f, Time::Delta() * ControlLerpSensitivity);
    _travel.Follow(*_rig, *_targetWithoutLerp, smoothTime, false);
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
    // The tip may still be under way, and two tweens must not turn the tube at once.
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
