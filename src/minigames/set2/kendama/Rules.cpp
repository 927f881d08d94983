#include "minigames/set2/kendama/Rules.h"

namespace KendamaTime {

void KendamaTimeLevelManager::Prepare(int /*levelIndex*/) {
    Initialize(*_inputManager);
    LevelComplete.Add(this, &KendamaTimeLevelManager::Finish);
}

void KendamaTimeLevelManager::Initialize(KendamaTimeInputManager& input) {
    BallQueueManager->Initialize(input);
    BallQueueManager->Complete.Add(this, &KendamaTimeLevelManager::OnLevelComplete);
}

void KendamaTimeLevelManager::OnLevelComplete(bool won) {
    BallQueueManager->Complete.Remove(this, &KendamaTimeLevelManager::OnLevelComplete);
    if (Confetti) Confetti->SetActive(won);
    LevelComplete(won);
}

}  // namespace KendamaTime
