/*
 * Turns requests for vibration into HapticPulse events for whoever listens, and drives no device
 * itself. Only a continuous haptic leaves state behind: its end in real time, from which
 * UpdateContinuous works out how long the changed pulse must last.
 */
#include "engine/input/Haptics.h"

#include "engine/core/Time.h"

namespace Engine {
namespace {

constexpr HapticPulse Presets[] = {
    {0.3f, 0.8f, 0.02f, HapticTypes::Selection},   {0.7f, 0.6f, 0.15f, HapticTypes::Success},
    {0.8f, 0.4f, 0.18f, HapticTypes::Warning},     {1.0f, 0.3f, 0.30f, HapticTypes::Failure},
    {0.3f, 0.5f, 0.03f, HapticTypes::LightImpact}, {0.6f, 0.5f, 0.05f, HapticTypes::MediumImpact},
    {1.0f, 0.5f, 0.08f, HapticTypes::HeavyImpact}, {0.9f, 1.0f, 0.03f, HapticTypes::RigidImpact},
    {0.4f, 0.1f, 0.08f, HapticTypes::SoftImpact},
};

Static<double> continuousUntil;

}  // namespace

void Haptics::Vibrate() { Pulsed({.seconds = 0.25f}); }

void Haptics::Play(HapticTypes preset) {
    // Presets is indexed by the enumerator's value; None is 9, one past the last entry, and so
    // plays nothing.
    if (std::size_t(preset) < std::size(Presets)) Pulsed(Presets[std::size_t(preset)]);
}

void Haptics::PlayTransient(float intensity, float sharpness) { Pulsed({intensity, sharpness}); }

void Haptics::PlayContinuous(float intensity, float sharpness, float seconds) {
    *continuousUntil = Time::RealNow() + seconds;
    Pulsed({intensity, sharpness, seconds});
}

void Haptics::UpdateContinuous(float intensity, float sharpness) {
    // A haptic of 2 seconds begun at 10 and updated at 11.5 gets a pulse of 0.5 seconds.
    const double left = *continuousUntil - Time::RealNow();
    if (left > 0) Pulsed({intensity, sharpness, float(left)});
}

void Haptics::StopAll() {
    *continuousUntil = 0;
    Stopped();
}

}  // namespace Engine
