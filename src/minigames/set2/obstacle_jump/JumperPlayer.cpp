/*
 * Ties the player's jumper to touch, the warning sign and the tutorial. Each frame tests the bar's
 * distance; the sign is held back while `IsAnim` is set, and the tutorial request goes out once.
 * Presses make it jump only between `StartLevel` and `Dispose`.
 */
#include "minigames/set2/obstacle_jump/JumperPlayer.h"

#include "minigames/set2/obstacle_jump/Rules.h"
#include "minigames/set2/obstacle_jump/Tuning.h"

namespace ObstacleJump {

void ObstacleJumperPlayer::Init(ObstacleJumpLevelManager& level) {
    ObstacleJumperBase::Init(level);
    OnRagdolled.Add(this, &ObstacleJumperPlayer::OnPlayerDied);
}

void ObstacleJumperPlayer::StartLevel(Touch& inputManager) {
    _inputManager = inputManager;
    _inputManager->Pressed.Add(this, &ObstacleJumperPlayer::Press);
}

void ObstacleJumperPlayer::Dispose() {
    // The game can end before `StartLevel` has bound the input, so there may be nothing to remove.
    if (_inputManager) _inputManager->Pressed.Remove(this, &ObstacleJumperPlayer::Press);
}

void ObstacleJumperPlayer::OnFrame() {
    if (!IsAlive || Level().GameFinished()) return;
    if (CheckIfShouldJump(Level().CheckObstacleRadius() + Tuning::WarningDistance)) WarningAnimation();
    if (_isTutorial && CheckIfShouldJump(Level().CheckObstacleRadius() + Tuning::TutorialDistance)) {
        _isTutorial = false;
        OnTutorial();
    }
}

void ObstacleJumperPlayer::WarningAnimation() {
    if (IsAnim) return;
    _indicatorRoutine.Stop();
    _indicatorRoutine = Start(Warn());
}

Routine ObstacleJumperPlayer::Warn() {
    IsAnim = true;
    _indicatorAnimator->SetTrigger(IndicatorKey::Warning);
    co_await Seconds(Tuning::WarningSeconds);
    IsAnim = false;
}

void ObstacleJumperPlayer::BlockIndicatorAnimAfterTutorial() {
    _indicatorRoutine.Stop();
    // The jumper goes in as a parameter, which the coroutine keeps; a capture would be gone with
    // the temporary lambda by the time the wait is over.
    _indicatorRoutine = Start([](ObstacleJumperPlayer& self) -> Routine {
        self.IsAnim = true;
        co_await Seconds(Tuning::WarningSeconds);
        self.IsAnim = false;
    }(*this));
}

void ObstacleJumperPlayer::Idle() {
    ObstacleJumperBase::Idle();
    _indicatorAnimator->SetTrigger(IndicatorKey::Idle);
}

void ObstacleJumperPlayer::OnPlayerDied() {
    VibrationManager::Vibrate(HapticTypes::HeavyImpact);
    _circleIndicator->SetActive(false);
    OnRagdolled.Remove(this, &ObstacleJumperPlayer::OnPlayerDied);
    PlayerDied();
}

}  // namespace ObstacleJump
