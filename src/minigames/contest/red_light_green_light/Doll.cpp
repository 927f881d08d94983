/*
 * Keeps the doll switching between green and red: each phase raises its event, triggers the
 * animator and books the next phase after a random time, until Dispose cancels the pending tweens.
 */
#include "minigames/contest/red_light_green_light/Doll.h"

#include "minigames/contest/red_light_green_light/Tuning.h"

namespace RedLightGreenLight {

void Doll::GreenLight(bool checkTimer) {
    NotLooking(checkTimer);
    _animator->SetTrigger(DollKey::GreenLight);
    Dispose();
    const float seconds = Chance().Range(Tuning::GreenSeconds);
    VibrationManager::TriggerVibration(HapticTypes::MediumImpact, 1, 3);
    // Counted back from the same random length, so the warning comes WarningSeconds before red
    // whatever time was drawn.
    _warning = Tween::After(Object(), seconds - Tuning::WarningSeconds, [this] { Warn(); });
    _phaseChange = Tween::After(Object(), seconds, [this] { RedLight(); });
}

void Doll::Warn() {
    VibrationManager::TriggerVibration(HapticTypes::LightImpact, 1, 5);
    AboutToLook();
}

void Doll::RedLight() {
    Looking();
    _animator->SetTrigger(DollKey::RedLight);
    Dispose();
    VibrationManager::TriggerVibration(HapticTypes::HeavyImpact, 1, 3);
    _phaseChange = Tween::After(Object(), Chance().Range(Tuning::RedSeconds), [this] { GreenLight(true); });
}

void Doll::Dispose() {
    _phaseChange.Cancel();
    _warning.Cancel();
}

}  // namespace RedLightGreenLight
