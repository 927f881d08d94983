/*
 * Turns finger input into needle movement and judges where the tip scratches. PinController drags
 * an invisible target, lets the needle follow it smoothly, and switches the tip's ray on at a
 * press and off at a release. On each physics step PinBehaviour casts that ray down, and the layer
 * it hits decides the paint, marker colour, warning and vibration. Too much time off the outline
 * calls OnFail once and cracks the piece that was hit.
 */
#include "minigames/set1/candy_challenge/Needle.h"

#include "minigames/set1/candy_challenge/Tuning.h"

namespace CandyChallenge {
namespace {

using namespace Tuning;

const Vec3 CrackAxis{0, 1, 1};

const Color MarkerIdle{1, 1, 1, 0.59f};
const Color MarkerOn{0, 1, 0, 0.59f};
const Color MarkerOff{1, 0, 0, 0.59f};

Color MixColor(Color from, Color to, float t) { return Mix(from, to, Clamp01(t)); }

}  // namespace

// The halves turn in opposite directions and shrink to 1 / 1.1, about 91% of their size.
void CandyPieceBehaviour::OnFail() {
    const Factors shrink{Object().LocalScale() / 1.1f};
    Tween::TurnLocal(Object(), CrackAxis, CrackDegrees, 0.3f).Ease(Ease::OutElastic);
    Tween::Scale(Object(), shrink, 0.025f);
    Tween::TurnLocal(*OtherPiece, CrackAxis, -CrackDegrees, 0.35f).Ease(Ease::OutElastic);
    Tween::Scale(*OtherPiece, Factors{OtherPiece->LocalScale() / 1.1f}, 0.025f);
}

void CandyPieceBehaviour::GetTogether() { OtherPiece->SetParent(Object()); }

void CandyPieces::OnFail() {
    constexpr float Push = 10;
    // Bodies must stop being kinematic before the push, since a kinematic body does not respond to
    // forces.
    for (Body* body : {&*Inside, &*Outside}) body->kinematic = false;
    const Vec3 back = -Axis::Forward;
    Inside->AddForce(back * Push);
    Outside->AddForce(back * (2 * Push));
}

void PinBehaviour::OnFirstFrame() { _lastTransformPos = _targetSprite->Object().LocalPosition(); }

void PinBehaviour::OnFrame() {
    const Vec3 now = _targetSprite->Object().LocalPosition();
    _moving = Distance(now, _lastTransformPos) >= _thresholdChange;
    // The reference moves only when the threshold is passed, so slow movement adds up over several
    // frames instead of being lost.
    if (_moving) _lastTransformPos = now;
}

// Covers part of the remaining difference per step: 20% at dt = 0.02. MixColor clamps the share,
// so a long step lands on the goal without overshooting.
void PinBehaviour::TintMarker(Color goal, float dt) {
    _targetSprite->color = MixColor(_targetSprite->color, goal, dt * 10);
}

void PinBehaviour::OnPhysicsStep() {
    if (_completed) return;
    const float dt = Time::Delta();
    if (!EnableRay) {
        TintMarker(MarkerIdle, dt);
        _painters.OnNoArea();
        return;
    }
    const Ray ray{Object().Position(), Normalized(-Object().Up())};
    // The outline is tested first and wins where both layers lie under the tip. If neither is hit,
    // the painters keep their last state.
    if (Physics::Raycast(ray, RayLength, _layerMask)) {
        TintMarker(MarkerOn, dt);
        _painters.OnTrueArea();
        _warningImage->color = MixColor(_warningImage->color, _warningImage->color.WithAlpha(0), dt * 7);
        if (_moving) HapticTick(dt, OnOutlineIntensity, OnOutlineSharpness);
        return;
    }
    if (const auto off = Physics::Raycast(ray, RayLength, _outLayerMask)) OffOutline(*off, dt);
}

void PinBehaviour::OffOutline(const RayHit& hit, float dt) {
    _painters.OnFalseArea();
    TintMarker(MarkerOff, dt);
    if (!_moving) return;
    // Time counts only while the needle moves, and returning to the outline does not clear it, so
    // separate slips add up towards FailSeconds. The warning's goal grows with it: 0.4 seconds
    // gives an alpha of 0.45.
    _timer += dt;
    _warningImage->color = MixColor(_warningImage->color, _warningImage->color.WithAlpha(_timer * 1.125f), dt * 7);
    if (_timer >= FailSeconds) {
        if (OnFail) OnFail();
        if (auto* piece = hit.collider->Object().FindInParents<CandyPieceBehaviour>()) {
            piece->OnFail();
            _fullPiece->SetActive(false);
        }
        _timer = 0;
        _completed = true;
    }
    HapticTick(dt, OffOutlineIntensity, OffOutlineSharpness);
}

void PinBehaviour::HapticTick(float dt, Between intensity, Between sharpness) {
    _vibrationFrequency += dt;
    if (_vibrationFrequency < HapticGap) return;
    // Drawn in its own statement because C++ leaves the order of evaluating arguments open; this
    // fixes which random draw is the strength.
    const float strength = Chance().Range(intensity);
    VibrationManager::TransientVibration(strength, Chance().Range(sharpness));
    _vibrationFrequency = 0;
}

void PinController::OnFirstFrame() {
    _inputManager->Released.Add(this, &PinController::OnObjectRelease);
    _inputManager->Pressed.Add(this, &PinController::OnObjectSelected);
    _inputManager->Dragged.Add(this, &PinController::Move);
    _targetWithoutLerp->SetLocalPosition(_needleBody->LocalPosition());
    _initialPosition = _needleBody->LocalPosition();
    _currentEulerAngles = _needleBody->LocalEuler();
    lastPos = _initialPosition;
    Enabled = true;
    MoveTargetMethod = &PinController::MoveTargetWithLerpAndroid;
}

void PinController::Move(const PointerEvent& data) { _charModelPos = _travel.Drag(*_targetWithoutLerp, data.delta); }

// Height belongs to the bob; only the ground position follows the finger.
void PinController::SmoothTo(float smoothTime) { _travel.Follow(*_needleBody, *_targetWithoutLerp, smoothTime, true); }

// Uses a fixed 1/60 second whatever the frame took: a sensitivity of 3 gives about 0.034, and 15
// about 0.16. The other variant uses the real frame time and agrees at 60 frames per second.
void PinController::MoveTargetWithLerpAndroid() { SmoothTo(1 - std::pow(0.5f, ControlLerpSensitivity / 60)); }

void PinController::MoveTargetWithLerpIphone() { SmoothTo(1 - std::pow(0.5f, ControlLerpSensitivity * Time::Delta())); }

void PinController::OnFrame() {
    if (!Enabled) return;
    (this->*MoveTargetMethod)();
    _needleBody->SetLocalEuler(
        {-NeedleTiltPerUnit * _charModelPos.z, _currentEulerAngles.y, -NeedleTiltPerUnit * _charModelPos.x});
    const Vec3 body = _needleBody->LocalPosition();
    _targetSprite->SetLocalPosition({body.x, _markerHeight, body.z});
    if (std::abs(body.x - lastPos.x) > threshold) {
        // Updating all of lastPos here makes the z test below see no distance, so a frame starts
        // at most one burst.
        lastPos = body;
        _particleSystem->Play();
    }
    if (std::abs(body.z - lastPos.z) > threshold) {
        lastPos = body;
        _particleSystem->Play();
    }
}

void PinController::OnObjectSelected() {
    if (!Enabled) return;
    PinBehaviour->EnableRay = true;
    Tween::CancelAll(*_needleBody);
    Tween::MoveLocalY(*_pinParent, 0, NeedleMoveSeconds);
    if (!Tween::AnyOn(*_needleBody)) Tween::MoveLocalY(*_needleBody, NeedleBobHeight, NeedleMoveSeconds).PingPong();
}

void PinController::OnObjectRelease() {
    if (!Enabled) return;
    // Ends a lowering still under way, which would otherwise pull against the lift.
    Tween::CancelAll(*_pinParent);
    Tween::CancelAll(*_needleBody);
    Tween::MoveLocalY(*_pinParent, NeedleLiftedHeight, NeedleMoveSeconds);
    PinBehaviour->EnableRay = false;
    _particleSystem->Stop();
}

// The needle must no longer be following its target, so Enabled has to be false while this runs.
Wait PinController::ResetPosition() {
    return Tween::MoveLocal(*_needleBody, _initialPosition, NeedleMoveSeconds).Done();
}

void PinController::Dispose() {
    Enabled = false;
    VibrationManager::StopAllHaptics();
    _inputManager->Released.Remove(this, &PinController::OnObjectRelease);
    _inputManager->Pressed.Remove(this, &PinController::OnObjectSelected);
    _inputManager->Dragged.Remove(this, &PinController::Move);
}

}  // namespace CandyChallenge
