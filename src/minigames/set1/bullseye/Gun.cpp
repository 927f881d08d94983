/*
 * Turns a held finger into a jet and the jet into balloon growth. Pulled and Let switch
 * _shouldGunLook, and Aimed slides the aim point; while the flag is set, each physics step turns
 * the gun and times one look along the nozzle. A look that meets the target grows the balloon, and
 * the burst comes back out through OnPlayerBlewUp.
 */
#include "minigames/set1/bullseye/Gun.h"

#include "minigames/set1/bullseye/Tuning.h"

namespace Bullseye {

using namespace Tuning;

void GunLaser::StopGun() {
    _waterParticles->Stop();
    // Drops each look still waiting, along with anything else timed on the same object.
    Tween::CancelAll(*_gunObject);
}

void GunLaser::LaserRayUpdate(const Action& onTarget) {
    // The nozzle's pose is read when the delay ends, not when the look is ordered, so the ray
    // follows the gun's latest turn.
    Tween::After(*_gunObject, CheckDelay, [nozzle = laserStartPoint, onTarget] {
        const auto hit =
            Physics::Raycast({nozzle->Position(), nozzle->Forward()}, RayLength, LayerMask::All(), Triggers::Ignore);
        // Just the nearest collider counts: whatever stands before the target blocks the look.
        if (hit && hit->collider->Object().GetLayer() == TargetLayer) onTarget();
    });
}

void BullseyeGunBehaviour::SubscribeEvents(HoldToFire& input) {
    _inputManager = input;
    input.Pulled.Add(this, &BullseyeGunBehaviour::OnSelect);
    input.Aimed.Add(this, &BullseyeGunBehaviour::MoveGunTarget);
    input.Let.Add(this, &BullseyeGunBehaviour::OnRelease);
}

void BullseyeGunBehaviour::UnSubscribeEvents() {
    // No input is stored until SubscribeEvents has run, so there is nothing to remove before that.
    if (!_inputManager) return;
    _inputManager->Pulled.Remove(this, &BullseyeGunBehaviour::OnSelect);
    _inputManager->Aimed.Remove(this, &BullseyeGunBehaviour::MoveGunTarget);
    _inputManager->Let.Remove(this, &BullseyeGunBehaviour::OnRelease);
}

void BullseyeGunBehaviour::Dispose() {
    UnSubscribeEvents();
    _shouldGunLook = false;
    _gunLaser.StopGun();
    VibrationManager::StopAllHaptics();
}

void BullseyeGunBehaviour::OnSelect(const PointerEvent&) {
    _gunLaser.StartGun();
    VibrationManager::ContinuousHaptic(JetIntensity, JetSharpness, JetBuzzSeconds);
    _shouldGunLook = true;
}

void BullseyeGunBehaviour::OnRelease(float) {
    // The looks still on their way are dropped, so the balloon stops growing at once.
    _gunLaser.StopGun();
    VibrationManager::StopAllHaptics();
    VibrationManager::StopContinuousHaptic();
    _shouldGunLook = false;
}

void BullseyeGunBehaviour::MoveGunTarget(Vec2 travel) {
    Vec3 at = _gunLookTarget->Position();
    // Both limits are scene positions, as is the aim point; only the sideways part of the drag is
    // used.
    at.x = std::clamp(at.x + StepSize * travel.x, _targetMinClamp, _targetMaxClamp);
    _gunLookTarget->SetPosition(at);
}

void BullseyeGunBehaviour::OnPhysicsStep() {
    if (!_shouldGunLook) return;
    Object().LookAt(_gunLookTarget->Position());
    _gunLaser.LaserRayUpdate([this] { InflateBalloon(); });
}

void BullseyeGunBehaviour::InflateBalloon() {
    // The burst handler runs inside this call, so the gun may already be disposed when it returns.
    _balloon->BlowUp([this] { OnPlayerBlewUp(); });
    if (_shouldVibrate) InflateVibration();
}

void BullseyeGunBehaviour::InflateVibration() {
    _shouldVibrate = false;
    VibrationManager::Vibrate(HapticTypes::MediumImpact);
    // On a handle of its own: letting go, which drops the looks along the jet, does not leave the buzz unarmed.
    _vibrationReset = After(InflateBuzzGap, [this] { _shouldVibrate = true; });
}

}  // namespace Bullseye
