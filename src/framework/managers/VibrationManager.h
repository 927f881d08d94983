#pragma once

#include "engine/Engine.h"

namespace Managers {

/// The games' haptics. A request takes a short lock that drops those of the same or a lower priority, and nothing
/// plays while the player has vibration switched off.
class VibrationManager {
public:
    static void Initialize();
    static bool IsVibrateEnabled();

    // In rising priority
    static void Vibrate();
    static void Vibrate(HapticTypes type);
    static void TransientVibration(float intensity, float sharpness);
    /// Pulses at the start, that often a second, and once more after `seconds` of real time.
    static void TriggerVibration(HapticTypes type, float seconds, float vibrateAmountForSecond,
                                 bool ignoreTimeScale = false);
    static void TriggerVibration(std::vector<HapticTypes> types, float seconds, bool isRandom,
                                 float vibrateAmountForSecond, bool ignoreTimeScale = false);

    /// Plays nothing: continuous haptics are switched off in this game.
    static void ContinuousHaptic(float /*intensity*/, float /*sharpness*/, float /*duration*/) {}
    static void UpdateContinuousHaptic(float intensity, float sharpness) {
        Haptics::UpdateContinuous(intensity, sharpness);
    }
    static void StopContinuousHaptic() { StopAllHaptics(); }
    /// Leaves the lock, and the pulses of a timed vibration, as they are.
    static void StopAllHaptics();
};

}  // namespace Managers

namespace Utilities {

/// The target of events that are wired to play a haptic.
class VibrationTriggerWithEvent final : public Component {
public:
    void TriggerVibration(HapticTypes type) { Managers::VibrationManager::Vibrate(type); }
    void TriggerTransientHapticUp(float intensity) { Managers::VibrationManager::TransientVibration(intensity, 1.0f); }
    void TriggerTransientHapticDown(float intensity) {
        Managers::VibrationManager::TransientVibration(intensity, 0.3f);
    }
    void TriggerContinuousHaptic(float sharpness) { Managers::VibrationManager::ContinuousHaptic(0.3f, sharpness, 0); }
    void UpdateContinuousHaptic(float sharpness) {
        Managers::VibrationManager::UpdateContinuousHaptic(0.3f, sharpness);
    }
    void StopContinuousHaptic() { Managers::VibrationManager::StopContinuousHaptic(); }
};

}  // namespace Utilities
