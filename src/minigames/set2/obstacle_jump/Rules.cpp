/*
 * Runs the level from the first press to the verdict and holds the bar speed that bar and jumpers
 * share. `Begin` sets everyone up and waits; the first press opens play, the bar's first approach
 * to the player opens the tutorial, and the next press ends it. Deaths come in as events, and the
 * player's or the last rival's leads through `FinishGame` to `Finish`.
 */
#include "minigames/set2/obstacle_jump/Rules.h"

#include "minigames/set2/obstacle_jump/Tuning.h"

namespace ObstacleJump {

// The faster the bar, the shorter the flight: going from 55 to 60 degrees a second cuts it to
// 11/12.
float ObstacleJumpLevelManager::FlyTime() const { return Tuning::FlyFactor / _obstacleRotationSpeed; }
float ObstacleJumpLevelManager::AnimSpeedParam() const { return _obstacleRotationSpeed * Tuning::AnimationFactor / 40; }
float ObstacleJumpLevelManager::CheckObstacleRadius() const { return Tuning::CheckObstacleRadius; }
float ObstacleJumpLevelManager::ExplosionRadius() const { return Tuning::ExplosionRadius; }

float ObstacleJumpLevelManager::ObstacleNewSpeed() {
    // With a change of 5, a speed of 55 becomes 60, or `TopSpeed` if that is lower.
    _obstacleRotationSpeed = std::min(_obstacleRotationSpeed + _round.speedChange, Tuning::TopSpeed);
    return _obstacleRotationSpeed;
}

void ObstacleJumpLevelManager::Begin() {
    Init();
    _inputManager->FirstPress.Add(this, &ObstacleJumpLevelManager::TapToStart);
}

void ObstacleJumpLevelManager::Init() {
    // Set before the jumpers and the bar, whose `Init` reads it.
    _obstacleRotationSpeed = std::min(_round.speed, Tuning::TopSpeed);
    for (const auto& ai : _aiList) {
        ai->Init(*this);
        ai->OnAiDied.Add(this, &ObstacleJumpLevelManager::CountAIDeaths);
    }
    _player->Init(*this);
    _obstacle->Init(*this, _round.changeInterval);
    _player->PlayerDied.Add(this, &ObstacleJumpLevelManager::KillPlayer);
    _player->OnTutorial.Add(this, &ObstacleJumpLevelManager::StartTutorial);
}

void ObstacleJumpLevelManager::TapToStart(const PointerEvent&) {
    _inputManager->FirstPress.Remove(this, &ObstacleJumpLevelManager::TapToStart);
    StartLevel(*_inputManager);
    OnFinished.Add(this, &ObstacleJumpLevelManager::Finish);
}

void ObstacleJumpLevelManager::StartLevel(ObstacleJumpInputManager& inputManager) {
    _isGameFinished = false;
    _inputManager = inputManager;
    _greenPointer->SetActive(false);
}

void ObstacleJumpLevelManager::StartTutorial() {
    _player->IsAnim = true;
    _tapToJump->SetActive(true);
    // From now on a press makes the player jump, so the press that ends the tutorial also asks for
    // the first jump.
    _player->StartLevel(*_inputManager);
    for (const auto& ai : _aiList) {
        ai->Dispose();
        ai->PauseJump();
    }
    _isTutorial = true;
    _inputManager->Pressed.Add(this, &ObstacleJumpLevelManager::TutorialEnd);
}

void ObstacleJumpLevelManager::TutorialEnd(const PointerEvent&) {
    _player->BlockIndicatorAnimAfterTutorial();
    _tapToJump->SetActive(false);
    _inputManager->Pressed.Remove(this, &ObstacleJumpLevelManager::TutorialEnd);
    for (const auto& ai : _aiList) {
        ai->ActiveAI();
        ai->ResumeJump();
    }
    _isTutorial = false;
}

void ObstacleJumpLevelManager::KillPlayer() { FinishGame(false); }

void ObstacleJumpLevelManager::CountAIDeaths(ObstacleJumperAI& ai) {
    // Each rival counts once; with three of them, the third fall wins.
    ai.OnAiDied.Remove(this, &ObstacleJumpLevelManager::CountAIDeaths);
    if (++_aiCounter == int(_aiList.size())) FinishGame(true);
}

void ObstacleJumpLevelManager::FinishGame(bool isWon) {
    // Cuts off the death events first, so a fall after the verdict cannot bring a second one.
    Dispose();
    _isGameFinished = true;
    OnFinished(isWon);
}

void ObstacleJumpLevelManager::Dispose() {
    _player->PlayerDied.Remove(this, &ObstacleJumpLevelManager::KillPlayer);
    _player->Dispose();
    for (const auto& ai : _aiList) ai->OnAiDied.Remove(this, &ObstacleJumpLevelManager::CountAIDeaths);
}

void ObstacleJumpLevelManager::Finish(bool isWon) {
    OnFinished.Remove(this, &ObstacleJumpLevelManager::Finish);
    VibrationManager::Vibrate(isWon ? HapticTypes::Success : HapticTypes::Failure);
    isWon ? Won(Tuning::WinSeconds) : Lost(Tuning::LossSeconds);
}

}  // namespace ObstacleJump
