#include "minigames/set2/kendama/BallQueue.h"

#include "minigames/set2/kendama/Tuning.h"

namespace KendamaTime {

void KendamaTimeBallQueueManager::Initialize(Touch& input) {
    _inputManager = input;
    input.Pressed.Add(this, &KendamaTimeBallQueueManager::OnTouch);
    Deactivator->OnDeactivated.Add(this, &KendamaTimeBallQueueManager::FailedBall);
    for (const auto& ball : BallBehaviours) {
        ball->Initialize();
        ball->OnSnapped.Add(this, &KendamaTimeBallQueueManager::OnCatch);
        // A ball that lies still anywhere but in the cup is as lost as one in the losing zone, so the level ends.
        ball->CameToRest.Add(this, &KendamaTimeBallQueueManager::FailedBall);
    }
    _readyForNextBall = true;
}

// Taps that come too soon after a release are dropped, not saved up.
void KendamaTimeBallQueueManager::OnTouch(const PointerEvent&) {
    if (!_readyForNextBall || std::size_t(_currentIndex) >= BallBehaviours.size()) return;
    _readyForNextBall = false;
    BallBehaviours[std::size_t(_currentIndex++)]->ActivateMovement();
    BallReleased(int(BallBehaviours.size()) - _currentIndex);
    After(Tuning::NextBallSeconds, [this] { _readyForNextBall = true; });
}

void KendamaTimeBallQueueManager::OnCatch() {
    if (_finished) return;
    _finished = true;
    if (_inputManager) _inputManager->Pressed.Remove(this, &KendamaTimeBallQueueManager::OnTouch);
    Complete(true);
}

void KendamaTimeBallQueueManager::FailedBall() {
    ++_failedCount;
    if (std::size_t(_failedCount) < BallBehaviours.size() || _finished) return;
    Dispose();
    Deactivator->OnDeactivated.Remove(this, &KendamaTimeBallQueueManager::FailedBall);
    Complete(false);
}

void KendamaTimeBallQueueManager::Dispose() {
    _finished = true;
    if (_inputManager) _inputManager->Pressed.Remove(this, &KendamaTimeBallQueueManager::OnTouch);
}

}  // namespace KendamaTime
