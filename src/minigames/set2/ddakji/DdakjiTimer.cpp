/*
 * Counts down the throw on a TimeLimit and ends the ThrowBar's stage with false when it runs out.
 * Initialize must come before StartCountdown, since it stores the stage and hooks both handlers.
 */
#include "minigames/set2/ddakji/DdakjiTimer.h"

#include "framework/managers/VibrationManager.h"
#include "minigames/set2/ddakji/ThrowBar.h"
#include "minigames/set2/ddakji/Tuning.h"

namespace Ddakji {

using namespace Tuning;

void DdakjiTimer::Initialize(ThrowBar& level) {
    _level = level;
    _limit->Initialize(ThrowSeconds);
    _limit->Warned.Add(this, &DdakjiTimer::OnWarned);
    _limit->RanOut.Add(this, &DdakjiTimer::OnRanOut);
}

void DdakjiTimer::StartCountdown() {
    Managers::VibrationManager::Vibrate();
    // Dispose leaves the label shrinking to 0, so a new count cancels that and restores the scale
    // to be seen.
    Tween::CancelAll(_textMesh->Object());
    _textMesh->Object().SetLocalScale(1);
    _limit->Run(ThrowSeconds);
}

void DdakjiTimer::Dispose() {
    _limit->Stop();
    Tween::Scale(_textMesh->Object(), 0, CountShrinkSeconds).Ease(Ease::InBack);
}

void DdakjiTimer::OnWarned(float /*secondsLeft*/) {
    _textMesh->color = _lateColor;
    Managers::VibrationManager::TriggerVibration(HapticTypes::Warning, WarningBuzzSeconds, WarningBuzzesASecond);
}

void DdakjiTimer::OnRanOut() {
    if (_level) _level->EndStage(false);
}

}  // namespace Ddakji
