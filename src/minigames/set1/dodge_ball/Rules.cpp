/*
 * Runs one court from the first tap to its result. Prepare hooks the manager to its own events and
 * readies the thrower, Begin waits for a press, and TapToStart wires up the player and the thrower
 * and sets her going. Her hits and her empty stock both lead to OnComplete, whose handler Finish
 * unhooks the court and reports the win or loss.
 */
#include "minigames/set1/dodge_ball/Rules.h"

#include "minigames/set1/dodge_ball/Tuning.h"

namespace DodgeBall {

void DodgeBallLevelManager::Prepare(int /*levelIndex*/) {
    _tutorial->Object().SetActive(false);
    OnComplete.Add(this, &DodgeBallLevelManager::Finish);
    OnLaunch.Add(this, &DodgeBallLevelManager::Warn);
    TurretBehaviour->Initialize(*_boardManager);
}

void DodgeBallLevelManager::Begin() { _inputManager->FirstPress.Add(this, &DodgeBallLevelManager::TapToStart); }

void DodgeBallLevelManager::TapToStart(const PointerEvent&) {
    // Hooked for one press only, so a later one can't set the court going twice.
    _inputManager->FirstPress.Remove(this, &DodgeBallLevelManager::TapToStart);
    Initialize(*_inputManager, *_boardManager, *_cameraObject, *_tutorial);
    _tutorial->Object().SetActive(true);
}

void DodgeBallLevelManager::Initialize(DodgeBallInputManager& input, DodgeBallScoreBoardManager& scoreBoard,
                                       SceneObject& camTransform, Animator& tutorialHand) {
    _boardManager = scoreBoard;
    CharacterController->Initialize(input, camTransform, tutorialHand);
    TurretBehaviour->OnPlayerHit.Add(this, &DodgeBallLevelManager::OnPlayerHit);
    TurretBehaviour->OnInventoryEmptied.Add(this, &DodgeBallLevelManager::TurretInventoryEmptied);
    TurretBehaviour->Activate();
    // Hooked after Activate, yet no launch is missed: the first waits at least LaunchDelay, 0.3 s.
    TurretBehaviour->OnLaunched.Add(this, &DodgeBallLevelManager::TurretShooting);
}

void DodgeBallLevelManager::OnPlayerHit() {
    ++_playerHitCount;
    _boardManager->NextHeartGone();
    if (_playerHitCount < Tuning::HitsToLose) return;
    // The player goes limp before OnComplete is raised, because Finish, which answers it, disposes
    // of the character controller.
    CharacterController->ActivateRagDoll();
    OnComplete(false);
}

void DodgeBallLevelManager::Dispose() {
    TurretBehaviour->OnPlayerHit.Remove(this, &DodgeBallLevelManager::OnPlayerHit);
    TurretBehaviour->OnInventoryEmptied.Remove(this, &DodgeBallLevelManager::TurretInventoryEmptied);
    TurretBehaviour->OnLaunched.Remove(this, &DodgeBallLevelManager::TurretShooting);
    CharacterController->Dispose();
    TurretBehaviour->Dispose();
}

void DodgeBallLevelManager::Finish(bool isSuccess) {
    // Unhooked first, so a second OnComplete can't report another result.
    OnComplete.Remove(this, &DodgeBallLevelManager::Finish);
    OnLaunch.Remove(this, &DodgeBallLevelManager::Warn);
    Dispose();
    _tutorial->Object().SetActive(false);
    VibrationManager::Vibrate(isSuccess ? HapticTypes::Success : HapticTypes::Failure);
    isSuccess ? Won(Tuning::WinSeconds) : Lost(Tuning::LossSeconds);
}

}  // namespace DodgeBall
