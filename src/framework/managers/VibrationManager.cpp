/*
 * Sends haptic requests to the device through one shared lock. Take checks the player's setting
 * and the holder's priority, then schedules the release in real time. A timed vibration holds the
 * lock for its whole length and runs a looping tween of pulses beside it, which the release ends.
 */
#include "framework/managers/VibrationManager.h"

#include "framework/managers/AssetsManager.h"
#include "framework/managers/GameDataManager.h"

namespace Managers {
namespace {

enum Priority { Free = -1, Plain = 1, Preset = 2, Transient = 3, Timed = 6 };

constexpr float LockSeconds = 0.2f;

struct Lock {
    Priority holder = Free;
    Tween release;
    Tween pulses;
};

Static<Lock> lock;

bool Take(Priority priority, float seconds = LockSeconds) {
    // An equal priority is refused too: during a Preset, another Preset is dropped while a
    // Transient gets through.
    if (!VibrationManager::IsVibrateEnabled() || lock->holder >= priority) return false;
    lock->holder = priority;
    // The previous holder's release would otherwise free the new lock too early.
    lock->release.Cancel();
    lock->release = Tween::After(AssetsManager::TweenOwner(), seconds, [] { lock->holder = Free; }).RealTime();
    return true;
}

}  // namespace

void VibrationManager::Initialize() { *lock = {}; }
bool VibrationManager::IsVibrateEnabled() { return GameDataManager::IsVibrateEnabled(); }

void VibrationManager::Vibrate() {
    if (Take(Plain)) Haptics::Vibrate();
}

void VibrationManager::Vibrate(HapticTypes type) {
    if (Take(Preset)) Haptics::Play(type);
}

void VibrationManager::TransientVibration(float intensity, float sharpness) {
    if (Take(Transient)) Haptics::PlayTransient(intensity, sharpness);
}

void VibrationManager::TriggerVibration(HapticTypes type, float seconds, float vibrateAmountForSecond,
                                        bool ignoreTimeScale) {
    TriggerVibration(std::vector{type}, seconds, false, vibrateAmountForSecond, ignoreTimeScale);
}

void VibrationManager::TriggerVibration(std::vector<HapticTypes> types, float seconds, bool isRandom,
                                        float vibrateAmountForSecond, bool ignoreTimeScale) {
    // The empty list is tested first, so that it doesn't take the lock.
    if (types.empty() || !Take(Timed, seconds)) return;
    lock->release.OnComplete([] { lock->pulses.Cancel(true); });

    // Its own dice: whether the player has vibration on must not change a game.
    const auto played = std::make_shared<std::size_t>();
    // The counter is shared because the action is copied into the tween; all copies then step
    // through `types` in one order.
    const Action pulse = [types, isRandom, played] {
        static Static<Dice> dice;
        if (IsVibrateEnabled()) Haptics::Play(isRandom ? dice->Pick(types) : types[(*played)++ % types.size()]);
    };
    lock->pulses.Cancel();
    lock->pulses = Tween::After(AssetsManager::TweenOwner(), 1 / vibrateAmountForSecond, pulse)
                       .Loop()
                       .OnRepeat(pulse)
                       .RealTime(ignoreTimeScale);
    // The tween first fires after a full interval, 0.25 seconds at 4 a second, so the opening
    // pulse is played here.
    pulse();
}

void VibrationManager::StopAllHaptics() {
    if (IsVibrateEnabled()) Haptics::StopAll();
}

}  // namespace Managers
