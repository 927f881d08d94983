/*
 * Runs the claw as a loop between its status and its clips: a change of status triggers a prong
 * clip, the clip's cue calls HandleClawPos, and that starts the drop, the rise or the release. The
 * trigger column keeps _isCatching current, and ReachedBottom reads it when the drop ends.
 */
#include "minigames/set1/claw_machine/Claw.h"

#include "minigames/set1/claw_machine/Joystick.h"
#include "minigames/set1/claw_machine/Tuning.h"

namespace ClawMachine {

using namespace Tuning;

void ClawMachineClawBehaviour::ClawOpenStatus(::ClawMachine::Status status) {
    // A repeated status triggers no clip, so no second cue arrives to restart the move.
    if (status == Status) return;
    Status = status;
    _animator->SetTrigger(status == Status::Close ? ClawKey::CloseClaw : ClawKey::OpenClaw);
}

void ClawMachineClawBehaviour::HandleClawPos() {
    if (_stopped) return;
    SceneObject& box = _boxBehaviour->Object();
    if (_isCarrying && Status == Status::Open) {
        box.SetParent(*Object().Parent());
        _boxBehaviour->Rigidbody->kinematic = false;
        _isCarrying = false;
        // Shutting again sends the claw up through the next cue and makes the next drop press a
        // change of status, which ClawOpenStatus would otherwise ignore.
        ClawOpenStatus(Status::Close);
        _laserIndicator->SetWidth(SpotAfterRelease, SpotSeconds);
        return;
    }
    Tween::CancelAll(Object());
    if (Status == Status::Close) {
        Tween::MoveY(Object(), ClawTopY, RiseSeconds);
    } else {
        Tween::MoveY(Object(), ClawBottomY, DropSeconds).OnComplete([this] { ReachedBottom(); });
    }
}

void ClawMachineClawBehaviour::ReachedBottom() {
    // On a miss the claw stays open at the bottom until a lift press shuts it.
    if (_stopped || !_isCatching) return;
    _isCarrying = true;
    _joystickBehaviour->IsEnable = true;
    OnCatch();
    // Held fast: a box that rested on the balls rather than the floor would otherwise fall out as the claw rises.
    SceneObject& box = _boxBehaviour->Object();
    _boxBehaviour->Rigidbody->kinematic = true;
    box.SetParent(*_clawItself);
    Tween::MoveLocal(box, _boxTargetPos->LocalPosition(), GrabSeconds);
    Tween::RotateLocal(box, {0, box.LocalEuler().y, 0}, GrabSeconds);
    _laserIndicator->SetWidth(0, SpotSeconds);
    ClawOpenStatus(Status::Close);
    VibrationManager::Vibrate(HapticTypes::SoftImpact);
}

void ClawMachineClawBehaviour::OnTriggerEnter(Collider& other) {
    if (other.Object().Tag() != GiftBoxTag) return;
    VibrationManager::Vibrate(HapticTypes::LightImpact);
    _laserIndicator->SetColor(LaserSpot::Found);
    _isCatching = true;
}

void ClawMachineClawBehaviour::OnTriggerExit(Collider& other) {
    if (other.Object().Tag() != GiftBoxTag) return;
    _laserIndicator->SetColor(LaserSpot::Missing);
    _isCatching = false;
}

}  // namespace ClawMachine
