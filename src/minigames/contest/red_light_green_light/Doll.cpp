#include "minigames/contest/red_light_green_light/Doll.h"

namespace RedLightGreenLight {
namespace {

constexpr Between GreenSeconds{3, 5};
constexpr Between RedSeconds{2, 4};
constexpr float WarningSeconds = 1;

}  // namespace

void Doll::GreenLight(bool checkTimer) {
    NotLooking(checkTimer);
    _animator->SetTrigger("GreenLight");
    Dispose();
    const float seconds = Chance().Range(GreenSeconds);
    VibrationManager::TriggerVibration(HapticTypes::MediumImpact, 1, 3);
    _warning = Tween::After(Object(), seconds - WarningSeconds, [this] { Warn(); });
    _phaseChange = Tween::After(Object(), seconds, [this] { RedLight(); });
}

void Doll::Warn() {
    VibrationManager::TriggerVibration(HapticTypes::LightImpact, 1, 5);
    AboutToLook();
}

void Doll::RedLight() {
    Looking();
    _animator->SetTrigger("RedLight");
    Dispose();
    VibrationManager::TriggerVibration(HapticTypes::HeavyImpact, 1, 3);
    _phaseChange = Tween::After(Object(), Chance().Range(RedSeconds), [this] { GreenLight(true); });
}

void Doll::Dispose() {
    _phaseChange.Cancel();
    _warning.Cancel();
}

}  // namespace RedLightGreenLight
