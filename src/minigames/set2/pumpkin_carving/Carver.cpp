/*
 * Turns finger events into the motion of the carving tool and the state of the brush at its tip. A
 * drag moves a separate target; each frame, while Enabled, the tool springs after that target, the
 * pivot tilts and the aiming ring keeps level with the tool. A press starts the stabbing and the
 * brush, a release ends both, and a change in the carved count is answered with chips and a buzz.
 * Dispose detaches the pointer handlers and shrinks the tool away.
 */
#include "minigames/set2/pumpkin_carving/Carver.h"

#include "minigames/set2/pumpkin_carving/Tuning.h"

namespace PumpkinCarving {

using namespace Tuning;

void CarverController::OnFirstFrame() {
    _inputManager->Released.Add(this, [this](const PointerEvent&) { OnObjectRelease(); });
    _inputManager->Pressed.Add(this, [this](const PointerEvent&) { OnObjectSelected(); });
    _inputManager->Dragged.Add(this, &CarverController::Move);
    _targetWithoutLerp->SetLocalPosition(_tool->LocalPosition());
    _initialPosition = _tool->LocalPosition();
    _currentEulerAngles = _pivot->LocalEuler();
    _charModelPos = _targetWithoutLerp->LocalPosition();
    _changeCounter->Updated.Add(this, &CarverController::ChangeCounterOnUpdated);
    AngleX = FirstAngleX;
    AngleY = FirstAngleY;
    Enabled = true;
}

void CarverController::Move(const PointerEvent& event) {
    Vec3 at = _targetWithoutLerp->LocalPosition();
    // The clamp holds the target inside the region's limits however far the finger goes: with a
    // step of 0.01 and _xMax at 1, a drag of 30 pixels from 0.8 stops at 1, not 1.1.
    at.x = std::clamp(at.x + _stepSize * event.delta.x, _xMin, _xMax);
    at.y = std::clamp(at.y + _stepSize * event.delta.y, _yMin, _yMax);
    _charModelPos = at;
    _targetWithoutLerp->SetLocalPosition(at);
}

void CarverController::OnFrame() {
    if (!Enabled) return;
    MoveTargetMethod();
    _pivot->SetLocalEuler({_charModelPos.y * AngleX, _charModelPos.x * AngleY, _currentEulerAngles.z});
    const Vec3 tool = _tool->LocalPosition();
    _targetSprite->SetLocalPosition({tool.x, tool.y, AimSpriteZ});
}

void CarverController::MoveTargetMethod() {
    // A sensitivity of 15 gives 1 - 0.5^0.25, about 0.16.
    const float smoothing = 1 - std::pow(0.5f, ControlLerpSensitivity / 60);
    const Vec3 from = _tool->LocalPosition(), to = _targetWithoutLerp->LocalPosition();
    const float dt = Time::Delta();
    _tool->SetLocalPosition(
        {Spring(from.x, to.x, vel.x, smoothing, dt), Spring(from.y, to.y, vel.y, smoothing, dt), from.z});
}

void CarverController::OnObjectSelected() {
    if (!Enabled) return;
    _hitNearby->SetEnabled(true);
    CancelTween();
    Tween::MoveLocalZ(*_tool, ToolPressedZ, ToolStabSeconds).PingPong();
}

void CarverController::OnObjectRelease() {
    // While disabled, a release does nothing, so whoever clears Enabled must stop the stabbing and
    // the brush itself, as CarvingStage::Iterate does.
    if (!Enabled) return;
    CancelTween();
    Tween::MoveLocalZ(*_tool, ToolRestZ, ToolStabSeconds);
    _hitNearby->SetEnabled(false);
}

void CarverController::ChangeCounterOnUpdated() {
    const int count = _changeCounter->Count();
    if (count == _lastCount) return;
    _lastCount = count;
    Tween::After(Object(), HapticDelay, [this] {
        _carvedParticle->Play();
        VibrationManager::TransientVibration(Chance().Range(0.6f, 1.0f), Chance().Range(0.7f, 1.0f));
    });
}

void CarverController::SetClampValues(float xMax, float xMin, float yMax, float yMin) {
    _xMax = xMax, _xMin = xMin, _yMax = yMax, _yMin = yMin;
}

void CarverController::Dispose() {
    Enabled = false;
    VibrationManager::StopAllHaptics();
    _hitNearby->SetEnabled(false);
    Tween::CancelAll(*_tool);
    Tween::Scale(*_tool, 0, 0.4f).Ease(Ease::InBack).OnComplete([this] { Object().SetActive(false); });
    _inputManager->Released.RemoveAll(this);
    _inputManager->Pressed.RemoveAll(this);
    _inputManager->Dragged.Remove(this, &CarverController::Move);
}

void CarverController::ResetPosition(Action callback) {
    Tween::MoveLocal(*_tool, _initialPosition, 0.1f).OnComplete(std::move(callback));
}

void CarverBehaviour::OnPhysicsStep() {
    _hit = Physics::Raycast({Object().Position(), Object().Forward()}, 2, _layerMask);
    const Color goal = _hit ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1};
    // Closes part of the gap on each physics step, so that the ring fades between the colours; a
    // step of 0.02 s closes a fifth of it.
    _targetSprite->color = Mix(_targetSprite->color, goal, Time::Step * 10);
}

}  // namespace PumpkinCarving
