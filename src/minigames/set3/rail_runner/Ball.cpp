/*
 * Drives the marble through its drop, its falls and its win. Collisions and triggers are told
 * apart by the tags of what it touches, and the countdown to the win is a tween on the marble's
 * own object, so cancelling that object's tweens cancels the win.
 */
#include "minigames/set3/rail_runner/Ball.h"

namespace RailRunner {

void RailRunnerBallBehaviour::Initialize(RailRunnerMachineBehaviour& machine) {
    _machineBehaviour = machine;
    // Every Reset returns here, so the marble must stand at its drop point when this runs.
    _initPos = Object().Position();
    _rigidbody->kinematic = true;
    Object().SetActive(false);
}

void RailRunnerBallBehaviour::Activate() {
    VibrationManager::Vibrate(HapticTypes::LightImpact);
    Object().SetActive(true);
    _rigidbody->kinematic = false;
}

void RailRunnerBallBehaviour::Reset() {
    Object().SetActive(false);
    _rigidbody->kinematic = true;
    Object().SetPosition(_initPos);
    Activate();
    // It drops afresh, with nothing left of its fall.
    _rigidbody->SetVelocity({});
    _rigidbody->SetAngularVelocity({});
}

void RailRunnerBallBehaviour::Dispose() {
    _rigidbody->kinematic = true;
    _isWinning = false;
    Tween::CancelAll(Object());
}

void RailRunnerBallBehaviour::OnCollisionEnter(const Contact& contact) {
    if (!contact.other || contact.other->Object().Tag() != "Respawn") return;
    VibrationManager::Vibrate(HapticTypes::MediumImpact);
    Respawn();
}

void RailRunnerBallBehaviour::OnTriggerStay(Collider& other) {
    if (other.Object().Tag() != "Finish") return;
    _isWinning = true;
    // This is called repeatedly while the marble stays, and a running tween means that the
    // countdown has already begun.
    if (Tween::AnyOn(Object())) return;
    _machineBehaviour->StartWinAnim();
    Tween::After(Object(), _winTime, [this] {
        if (_isWinning) OnWin();
    });
}

void RailRunnerBallBehaviour::OnTriggerExit(Collider& other) {
    if (other.Object().Tag() != "Finish") return;
    _isWinning = false;
    if (!Tween::AnyOn(Object())) return;
    _machineBehaviour->CancelWinAnim();
    // Leaving early drops the countdown, so coming back starts the full _winTime again.
    Tween::CancelAll(Object());
}

}  // namespace RailRunner
