#pragma once

#include "engine/core/Event.h"
#include "engine/core/NamedEnum.h"

namespace Engine {

NAMED_ENUM(HapticTypes, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact,
           SoftImpact, None)

struct HapticPulse {
    float intensity = 1;
    float sharpness = 0.5f;
    float seconds = 0.03f;
    HapticTypes preset = HapticTypes::None;  ///< The preset that it came from, if any.
};

/// Vibration. Whatever can shake, a window's game pad or a test, listens to the events.
class Haptics {
public:
    static void Vibrate();
    static void Play(HapticTypes preset);
    static void PlayTransient(float intensity, float sharpness);
    static void PlayContinuous(float intensity, float sharpness, float seconds);
    /// Changes a continuous haptic that is still running.
    static void UpdateContinuous(float intensity, float sharpness);
    static void StopAll();

    static inline StaticEvent<const HapticPulse&> Pulsed;
    static inline StaticEvent<> Stopped;
};

}  // namespace Engine
