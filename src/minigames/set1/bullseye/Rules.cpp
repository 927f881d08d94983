/*
 * Takes one stall from waiting to its end. The first Released event starts the target, the gun's
 * input and the clock together; after that either the burst or the timer decides. Both ends call
 * Dispose first, which detaches the two handlers, so the other end cannot follow.
 */
#include "minigames/set1/bullseye/Rules.h"

#include "minigames/set1/bullseye/Tuning.h"

namespace Bullseye {

using namespace Tuning;

void BullseyeLevelManager::Begin() {
    _inputManager->Released.Add(this, &BullseyeLevelManager::TapToStart);
    _timer->Initialize(_startTime);
}

void BullseyeLevelManager::TapToStart(const PointerEvent&) {
    // Removes itself so that later lifts do not start the stall again.
    _inputManager->Released.Remove(this, &BullseyeLevelManager::TapToStart);
    _targetBehaviour->Init(_bullseyeMoveRate);
    // The gun gets its input only now, so the press before the first lift sprays nothing.
    _gunBehaviour->SubscribeEvents(*_trigger);
    _gunBehaviour->OnPlayerBlewUp.Add(this, &BullseyeLevelManager::PlayerWin);
    _timer->Run(_startTime);
    _timer->RanOut.Add(this, &BullseyeLevelManager::TimeEnd);
}

void BullseyeLevelManager::PlayerWin() {
    Dispose();
    VibrationManager::Vibrate(HapticTypes::Success);
    Won(WinSeconds);
}

void BullseyeLevelManager::TimeEnd() {
    Dispose();
    VibrationManager::Vibrate(HapticTypes::Failure);
    Lost(LossSeconds);
}

void BullseyeLevelManager::Dispose() {
    _gunBehaviour->OnPlayerBlewUp.Remove(this, &BullseyeLevelManager::PlayerWin);
    _timer->RanOut.Remove(this, &BullseyeLevelManager::TimeEnd);
    _targetBehaviour->StopMove();
    _gunBehaviour->Dispose();
    _timer->Stop();
}

}  // namespace Bullseye
