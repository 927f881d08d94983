/*
 * Ties one stage's countdown to its display, its buzzes and its shrinking away.
 */
#include "minigames/set3/unlock_suitcase/Timer.h"

#include "minigames/set3/unlock_suitcase/Tuning.h"

namespace UnlockSuitcase {

using namespace Tuning;

void UnlockSuitcaseTimer::OnFirstFrame() {
    // Added on the first frame and not in Initialize, so a repeated Initialize adds no second
    // buzz.
    _limit->Warned.Add(this, [](float) {
        VibrationManager::TriggerVibration(HapticTypes::Warning, WarningBuzzSeconds, WarningBuzzPerSecond);
    });
}

void UnlockSuitcaseTimer::Initialize() { _limit->Initialize(CountdownSeconds); }

void UnlockSuitcaseTimer::StartCountdown() {
    _started = true;
    VibrationManager::Vibrate();
    _limit->Run(CountdownSeconds);
}

void UnlockSuitcaseTimer::Dispose() {
    // Stopped first, so that it cannot run out while it shrinks.
    _limit->Stop();
    Tween::Scale(Object(), 0, TimerGoneSeconds).Ease(Ease::InBack);
}

}  // namespace UnlockSuitcase
