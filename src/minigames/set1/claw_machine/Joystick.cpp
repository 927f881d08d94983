/*
 * Turns a finger's travel into the stick's lean and the claw's movement, both held within limits.
 * The first drag starts the claw's sway through _isLooping, and the release ends it and springs
 * the stick back.
 */
#include "minigames/set1/claw_machine/Joystick.h"

#include "minigames/set1/claw_machine/Claw.h"
#include "minigames/set1/claw_machine/Tuning.h"

namespace ClawMachine {

using namespace Tuning;

void ClawMachineJoystickBehaviour::Initialize(ClawMachineInputManager& input) {
    _clawMachineInputManager = input;
    input.OnDrag.Add(this, &ClawMachineJoystickBehaviour::Drag);
    input.OnRelease.Add(this, &ClawMachineJoystickBehaviour::Release);
    _initialQuaternion = _joystickParent->LocalRotation();
}

void ClawMachineJoystickBehaviour::Drag(const PointerEvent& event) {
    if (!IsEnable) return;
    if (!std::exchange(_isLooping, true)) Claw->ClawLooping();
    const Quat q = _joystickParent->LocalRotation();
    const Vec2 d = event.delta;
    const Quat lean{q.w, std::clamp(q.x - d.x, -StickLeanX, StickLeanX), q.y,
                    std::clamp(q.z - d.y, -StickLeanZ, StickLeanZ)};
    // Capped at 1, so a long frame lands on the lean instead of overshooting it.
    const float t = std::min(StickFollowRate * Time::Delta(), 1.0f);
    _joystickParent->SetLocalRotation(glm::normalize(q * (1 - t) + glm::normalize(lean) * t));

    SceneObject& claw = Claw->Object();
    const Vec3 at = claw.Position();
    // The camera looks along x, so vertical travel moves the claw in x and sideways travel in z.
    // The height is kept, as it belongs to the claw's own tweens.
    claw.SetPosition({std::clamp(at.x + ClawMetresPerPixel * d.y, ClawMinX, ClawMaxX), at.y,
                      std::clamp(at.z - ClawMetresPerPixel * d.x, ClawMinZ, ClawMaxZ)});
}

void ClawMachineJoystickBehaviour::Release() {
    // A tap without a drag, such as a button press, starts no spring.
    if (!IsEnable || !_isLooping) return;
    _isLooping = false;
    Claw->ClawStopped();
    Start(SpringBack());
}

Routine ClawMachineJoystickBehaviour::SpringBack() {
    SceneObject& stick = *_joystickParent;
    Tween::CancelAll(stick);
    co_await Tween::RotateLocal(stick, ToEuler(_initialQuaternion), StickBackSeconds).Done();
    const Vec3 upright = stick.LocalEuler();
    co_await Tween::RotateLocal(stick, upright + Vec3{StickKnockDegrees, 0, 0}, StickKnockSeconds).PingPong(1).Done();
    VibrationManager::Vibrate(HapticTypes::RigidImpact);
}

}  // namespace ClawMachine
