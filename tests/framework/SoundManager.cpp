/*
 * Checks which sounds are playing after calls to the sound manager, by looking at its sources and
 * not at any audio output. A run is started with sound on or off, sounds are requested by type,
 * and the sources are then counted at once or after some play time. The tests cover the
 * configuration switch, the player's saved setting, sounds that exclude others, loops, and
 * repeated sounds that hold on to a source.
 */
#include <gtest/gtest.h>

#include "framework/GameConfig.h"
#include "framework/GameData.h"
#include "framework/managers/GameDataManager.h"
#include "framework/managers/SoundManager.h"
#include "playtest/Playtest.h"

namespace {

// Both conditions are needed: a source can carry a type without playing, and one type can play on
// several sources at once.
int Playing(SoundTypes type) {
    int count = 0;
    for (const auto& source : SoundManager::Instance()->Sources()) {
        count += source->currentSound == type && source->source->IsPlaying();
    }
    return count;
}

Playtest WithSound(bool on) {
    return Playtest{{.game = MiniGameTypes::RedLightGreenLight, .prepare = [on] { GameConfig::SetUseSound(on); }}};
}

TEST(SoundManager, IsSilentWhileTheConfigurationSaysSo) {
    Playtest game = WithSound(false);
    SoundManager::PlayOneShot(SoundTypes::PopIt);
    EXPECT_EQ(Playing(SoundTypes::PopIt), 0);
}

TEST(SoundManager, PlaysSideBySideOrAloneAndStopsByType) {
    Playtest game = WithSound(true);
    SoundManager::PlayOneShot(SoundTypes::LevelCompleted);
    SoundManager::PlayOneShot(SoundTypes::LevelCompleted);
    // The third argument lets the sound play beside others and the fourth makes it loop.
    SoundManager::PlayOneShot(SoundTypes::HidrolikDrag, 1, true, true);
    EXPECT_EQ(Playing(SoundTypes::LevelCompleted), 2);

    SoundManager::StopSound(SoundTypes::LevelCompleted);
    EXPECT_EQ(Playing(SoundTypes::LevelCompleted), 0);
    EXPECT_EQ(Playing(SoundTypes::HidrolikDrag), 1);

    SoundManager::PlayOneShot(SoundTypes::Squish, 1, false);
    EXPECT_EQ(Playing(SoundTypes::HidrolikDrag), 0) << "A sound that may not play beside others stops them";
    EXPECT_EQ(Playing(SoundTypes::Squish), 1);
    SoundManager::ActivateSound(false);
    EXPECT_EQ(Playing(SoundTypes::Squish), 0);
}

TEST(SoundManager, TheSoundSettingIsSavedAndSwitchingItOffSilencesALoop) {
    Playtest game = WithSound(true);
    auto& data = game.Get<Managers::GameDataManager>();
    SoundManager::PlayOneShot(SoundTypes::FidgetSpinner, 1, true, true);

    data.OnSoundButtonClicked(false);
    EXPECT_EQ(Playing(SoundTypes::FidgetSpinner), 0);
    // The fallback of -1 tells a setting that was never saved from one saved as 0.
    EXPECT_EQ(Store::GetInt(GameDataBase::SOUNDKEY, -1), 0);
    SoundManager::PlayOneShot(SoundTypes::PopIt);
    EXPECT_EQ(Playing(SoundTypes::PopIt), 0);

    data.OnSoundButtonClicked(true);
    EXPECT_EQ(Store::GetInt(GameDataBase::SOUNDKEY, -1), 1);
    SoundManager::PlayOneShot(SoundTypes::PopIt);
    EXPECT_EQ(Playing(SoundTypes::PopIt), 1);
}

TEST(SoundManager, ALoopPlaysOnAndAOneShotEnds) {
    Playtest game = WithSound(true);
    SoundManager::PlayOneShot(SoundTypes::FidgetSpinner, 1, true, true);
    SoundManager::PlayOneShot(SoundTypes::PopIt);
    // Two seconds outlast the one-shot, so what still plays afterwards is the loop.
    game.RunFor(2);
    EXPECT_EQ(Playing(SoundTypes::FidgetSpinner), 1);
    EXPECT_EQ(Playing(SoundTypes::PopIt), 0);
}

// The second request comes while the first sequence runs and is dropped: at 0.5 seconds one source
// is reserved and Slice is silent. By 2 seconds the reservation has been released.
TEST(SoundManager, OneRepeatedSoundAtATimeReservesItsSourceUntilItEnds) {
    Playtest game = WithSound(true);
    SoundManager::PlayForAWhile(SoundTypes::PopSoap, 1, 0.25f, true, false);
    SoundManager::PlayForAWhile(SoundTypes::Slice, 1, 0.25f, true, false);
    game.RunFor(0.5f);
    const auto reserved = [] {
        return std::ranges::count_if(SoundManager::Instance()->Sources(),
                                     [](const auto& source) { return source->IsPlayingSequence; });
    };
    EXPECT_EQ(reserved(), 1);
    EXPECT_EQ(Playing(SoundTypes::Slice), 0);
    game.RunFor(1.5f);
    EXPECT_EQ(reserved(), 0);
}

}  // namespace
