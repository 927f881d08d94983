/*
 * Runs one level from the first tap to a win or loss. Prepare wires the handles, marble, clock and
 * sign together, and Begin waits for the press that starts play. A fall starts the sign and the
 * handles' reset side by side, and the sign's Go event then returns the marble and the handles to
 * the player. Both endings go through FinishGame, which stops the clock and unsubscribes before it
 * reports the result.
 */
#include "minigames/set3/rail_runner/Rules.h"

#include "minigames/set3/rail_runner/Tuning.h"

namespace RailRunner {

void RailRunnerLevelManager::Prepare(int /*levelIndex*/) {
    Initialize(*_railRunnerBarManager, *_readySetGoAnimator);
    TimerController->Initialize(_countdownSeconds);
    TimerController->OnTimeComplete.Add(this, &RailRunnerLevelManager::OnTimesUp);
    _readySetGoAnimator->Go.Add(this, &RailRunnerLevelManager::OnMachineResetted);
}

void RailRunnerLevelManager::Begin() { _inputManager->FirstPress.Add(this, &RailRunnerLevelManager::TapToStart); }

void RailRunnerLevelManager::Initialize(RailRunnerBarManager& barManager, RailRunnerEventTrigger& readySetGoAnimator) {
    _railRunnerBarManager = barManager;
    _readySetGoAnimator = readySetGoAnimator;
    barManager.Initialize(*_machine);
    BallBehaviour->Respawn.Add(this, &RailRunnerLevelManager::OnBallRespawned);
    BallBehaviour->Initialize(*_machine);
    BallBehaviour->OnWin.Add(this, &RailRunnerLevelManager::Winner);
}

void RailRunnerLevelManager::TapToStart(const PointerEvent&) {
    // Unsubscribing at once makes this a single start: a later press cannot zoom again or restart
    // the clock.
    _inputManager->FirstPress.Remove(this, &RailRunnerLevelManager::TapToStart);
    Camera& camera = *LevelRulesSetup::_camera;
    Tween::Value(camera.Object(), camera.fieldOfView, Tuning::PlayFieldOfView, Tuning::ZoomSeconds,
                 [view = Ref<Camera>{camera}](float degrees) { view->fieldOfView = degrees; });
    _railRunnerBarManager->IsEnabled = true;
    TimerController->SetStartCount(true);
    BallBehaviour->Activate();
}

void RailRunnerLevelManager::Winner() {
    // Dispose sets the flag too, so a win that arrives after the time has run out is ignored.
    if (_finished) return;
    _finished = true;
    FinishGame(true);
}

void RailRunnerLevelManager::OnBallRespawned() {
    _readySetGoAnimator->Play();
    // The reset switches the handles off, and OnMachineResetted switches them on again at Go.
    _railRunnerBarManager->Reset();
}

void RailRunnerLevelManager::OnMachineResetted() {
    BallBehaviour->Reset();
    _railRunnerBarManager->IsEnabled = true;
}

void RailRunnerLevelManager::Dispose() {
    _finished = true;
    BallBehaviour->Respawn.Remove(this, &RailRunnerLevelManager::OnBallRespawned);
    BallBehaviour->Dispose();
    _railRunnerBarManager->Dispose();
    BallBehaviour->OnWin.Remove(this, &RailRunnerLevelManager::Winner);
}

void RailRunnerLevelManager::FinishGame(bool isSuccess) {
    TimerController->SetStartCount(false);
    Dispose();
    // Dispose lets go of the marble and the handles but not of the clock, so that subscription
    // ends here.
    TimerController->OnTimeComplete.Remove(this, &RailRunnerLevelManager::OnTimesUp);
    // A ready-set-go still under way must not bring the marble back or free the handles once the game is over.
    _readySetGoAnimator->Go.Remove(this, &RailRunnerLevelManager::OnMachineResetted);
    VibrationManager::Vibrate(isSuccess ? HapticTypes::Success : HapticTypes::Failure);
    if (isSuccess) _confetti->SetActive(true);
    isSuccess ? Won(Tuning::WinSeconds) : Lost(Tuning::LossSeconds);
}

}  // namespace RailRunner
