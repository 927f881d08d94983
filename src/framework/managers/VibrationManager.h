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
