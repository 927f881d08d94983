/*
 * Runs the board's countdown from Initialize on, buzzing at each warning and losing the game at
 * zero.
 */
#include "minigames/set3/unblock_me/Timer.h"

#include "minigames/set3/unblock_me/Level.h"

namespace UnblockMe {

void UnblockMeTimer::Initialize(UnblockMeLevel& level) {
    _level = level;
    VibrationManager::Vibrate();
    // Removing first keeps one subscription per handler when Initialize runs again; otherwise
    // OnRanOut could be called twice for one countdown.
    _limit->Warned.Remove(this, &UnblockMeTimer::OnWarned);
    _limit->RanOut.Remove(this, &UnblockMeTimer::OnRanOut);
    _limit->Warned.Add(this, &UnblockMeTimer::OnWarned);
    _limit->RanOut.Add(this, &UnblockMeTimer::OnRanOut);
    _limit->Run(_seconds);
}

void UnblockMeTimer::Dispose() { _limit->Stop(); }

void UnblockMeTimer::OnWarned(float /*secondsLeft*/) {
    VibrationManager::TriggerVibration(HapticTypes::Warning, 1, 3, false);
}

void UnblockMeTimer::OnRanOut() {
    if (_level) _level->FinishGame(false);
}

}  // namespace UnblockMe
