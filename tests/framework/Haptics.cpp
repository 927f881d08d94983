// The haptics facade's short lock, its timed pulses and the player's switch.

#include <gtest/gtest.h>

#include "framework/managers/GameDataManager.h"
#include "framework/managers/VibrationManager.h"
#include "ui/panels/GamePanelUI.h"

namespace {

using Managers::VibrationManager;

/// The presets that reached the device, in order; a transient pulse as `None`.
struct Device {
    // The listener holds this, so a Device has to stay where it was built for as long as pulses
    // can arrive.
    Device() {
        VibrationManager::Initialize();
        Haptics::Pulsed.Add(&owner, [this](const HapticPulse& pulse) { played.push_back(pulse.preset); });
    }

    Application app;
    SceneObject& owner = World::Current().Root().AddChild("Device");
    std::vector<HapticTypes> played;
};

TEST(VibrationManager, ARequestDropsThoseOfTheSameOrALowerPriorityFor0Point2Seconds) {
    Device device;
    VibrationManager::Vibrate(HapticTypes::Success);
    device.app.RunFor(0.1f);
    VibrationManager::Vibrate(HapticTypes::Success);
    EXPECT_EQ(device.played.size(), 1u) << "The second, 0.1 s after the first, is dropped";
    device.app.RunFor(0.15f);
    // The request dropped at 0.1 s did not extend the lock. Had it done so, the lock would last
    // until 0.3 s and this one, at 0.25 s, would be dropped too.
    VibrationManager::Vibrate(HapticTypes::Success);
    EXPECT_EQ(device.played.size(), 2u) << "0.25 s after the first the lock is free";

    device.app.RunFor(0.1f);
    VibrationManager::TransientVibration(0.5f, 1);
    EXPECT_EQ(device.played.size(), 3u) << "A transient haptic outranks a preset";
    device.app.RunFor(0.15f);
    // Success at 0.25 s locked until 0.45 s, and the transient at 0.35 s moved that to 0.55 s.
    // This request comes at 0.5 s, so only the renewed lock can stop it.
    VibrationManager::Vibrate(HapticTypes::Warning);
    EXPECT_EQ(device.played.size(), 3u) << "The transient one renewed the lock";
}

TEST(VibrationManager, ATimedVibrationPulsesItsTypesInTurnAndOnceMoreAtItsEnd) {
    Device device;
    VibrationManager::TriggerVibration({HapticTypes::Success, HapticTypes::Warning, HapticTypes::Failure}, 1, false, 3,
                                       true);
    device.app.RunFor(0.8f);
    // By 0.8 s the pulses at 0, 1/3 and 2/3 of a second have played. This request falls inside the
    // running second and is dropped, not kept for later.
    VibrationManager::Vibrate(HapticTypes::HeavyImpact);
    const std::vector<HapticTypes> soFar{HapticTypes::Success, HapticTypes::Warning, HapticTypes::Failure};
    EXPECT_EQ(device.played, soFar) << "A pulse at the start and every third of a second; others wait";

    device.app.RunFor(0.4f);
    const std::size_t atTheEnd = device.played.size();
    EXPECT_GE(atTheEnd, 4u);
    // Now 1.2 s have passed, so the closing pulse has played. It is the fourth turn on a list of
    // three types and wraps round to the first.
    EXPECT_EQ(device.played[3], HapticTypes::Success);
    EXPECT_EQ(std::ranges::count(device.played, HapticTypes::HeavyImpact), 0);
    device.app.RunFor(1);
    EXPECT_EQ(device.played.size(), atTheEnd) << "No pulse after the end";
    VibrationManager::Vibrate(HapticTypes::HeavyImpact);
    EXPECT_EQ(device.played.back(), HapticTypes::HeavyImpact) << "The lock is free again";
}

TEST(VibrationManager, NothingPlaysAndNoLockIsTakenWhileThePlayerHasItOff) {
    Device device;
    device.owner.Add<Managers::GameDataManager>().Initialize();
    // Each click flips the player's setting: this one turns vibration off, and the one further
    // down turns it on again.
    UI::Panels::GamePanelUI::VibrationButtonClicked();
    VibrationManager::TransientVibration(1, 1);
    VibrationManager::TriggerVibration(HapticTypes::Success, 1, 3);
    device.app.RunFor(0.5f);
    EXPECT_TRUE(device.played.empty());

    UI::Panels::GamePanelUI::VibrationButtonClicked();
    // Only 0.5 s of the timed vibration's one second have gone by. If the request made while
    // switched off had taken the lock, this one would be dropped.
    VibrationManager::Vibrate(HapticTypes::Selection);
    EXPECT_EQ(device.played, std::vector{HapticTypes::Selection});
}

}  // namespace
