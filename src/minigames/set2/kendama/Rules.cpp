/*
 * Starts the ball queue as the level is prepared, and turns its result into confetti, a vibration
 * and the level's finish.
 */
#include "minigames/set2/kendama/Rules.h"

namespace KendamaTime {

void KendamaTimeLevelManager::Prepare(int /*levelIndex*/) { Initialize(*_inputManager); }

void KendamaTimeLevelManager::Initialize(KendamaTimeInputManager& input) {
    BallQueueManager->Initialize(input);
    BallQueueManager->Complete.Add(this, &KendamaTimeLevelManager::OnLevelComplete);
}

void KendamaTimeLevelManager::OnLevelComplete(bool won) {
    BallQueueManager->Complete.Remove(this, &KendamaTimeLevelManager::OnLevelComplete);
    // The scene's confetti plays on being enabled, so this call sets it off.
    if (Confetti) Confetti->SetActive(won);
    VibrationManager::Vibrate(won ? HapticTypes::Success : HapticTypes::Failure);
    Finish(won);
}

}  // namespace KendamaTime
