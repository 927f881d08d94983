/*
 * Ties the runner's disguise to the stick: a touch uncovers it and a release hides it, for as long
 * as movement is enabled. Disabling movement drops both subscriptions but leaves the current
 * disguise as it is.
 */
#include "minigames/contest/doll_maze/Player.h"

#include "minigames/contest/doll_maze/Tuning.h"

namespace DollMaze {

namespace Player {

void PlayerController::Movement_Enabled() {
    JoystickPlayer::Movement_Enabled();
    _joystick->TouchStarted.Add(this, &PlayerController::SneakOff);
    _joystick->TouchEnded.Add(this, &PlayerController::SneakOn);
}

void PlayerController::Movement_Disabled() {
    JoystickPlayer::Movement_Disabled();
    _joystick->TouchStarted.Remove(this, &PlayerController::SneakOff);
    _joystick->TouchEnded.Remove(this, &PlayerController::SneakOn);
}

void PlayerController::Finished() {
    // The mover goes off before the rules tween the runner to its finish point.
    _characterController->SetEnabled(false);
    Movement_Disabled();
    _animationController->RunAnim();
}

void PlayerController::SneakOn() {
    if (_sneakOn) return;
    _sneakOn = true;
    VibrationManager::Vibrate(HapticTypes::MediumImpact);
    // Hiding works by switching this volume off: without it, the runner's contacts no longer reach
    // the rules.
    _playerTrigger->SetActive(false);
    _sneakParticle->SetActive(true);
    _playerModel->SetActive(false);
    _sneakObject->SetActive(true);
}

void PlayerController::SneakOff() {
    // The runner starts undisguised, so the first touch returns here without a vibration.
    if (!_sneakOn) return;
    _sneakOn = false;
    _playerTrigger->SetActive(true);
    VibrationManager::Vibrate(HapticTypes::Selection);
    _sneakParticle->SetActive(false);
    _sneakObject->SetActive(false);
    _playerModel->SetActive(true);
}

}  // namespace Player
}  // namespace DollMaze
