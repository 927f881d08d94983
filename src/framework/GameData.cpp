/*
 * Fills the record from the store in one pass, reading a negative level as 0 and a switch as on
 * unless it holds 0.
 */
#include "framework/GameData.h"

void GameDataBase::LoadFromStorage() {
    _currentLevel = std::max(Store::GetInt(LEVELKEY), 0);
    _score = Store::GetInt(SCOREKEY);
    _secondaryScore = Store::GetInt(SECONDARYSCOREKEY);
    _currentKeyCount = Store::GetInt(REWARDEDKEYKEY);
    _rewardedSpinCount = Store::GetInt(REWARDEDSPINKEY);
    _vibration = Store::GetInt(VIBRATIONKEY, 1) != 0;
    _soundSystemEnabled = Store::GetInt(SOUNDKEY, 1) != 0;
}
