/*
 * Keeps the saved money, keys, level and settings in step with what the game reports. Money scored
 * within a level gathers in two session counters, which a restart clears and a completion adds to
 * the balances. Chests, bubbles, bonus games and spending go through BookPrimary or BookSecondary,
 * which write the balance first and then raise an event. Initialize must run before a balance or
 * the saved level is read.
 */
#include "framework/managers/GameDataManager.h"

#include "framework/GameConfig.h"
#include "framework/managers/LevelManager.h"
#include "framework/managers/SoundManager.h"
#include "metagames/balloons/Balloons.h"
#include "metagames/keys/ChestRoom.h"
#include "metagames/keys/RewardedKeysManager.h"
#include "ui/panels/GamePanelUI.h"

namespace Managers {

void GameDataManager::Initialize() {
    *_instance = this;
    _gameData.LoadFromStorage();
    // A stored count outside the room's range is pulled to the nearest limit and written back, so
    // -2 becomes 0.
    const int keys = _gameData.CurrentKeyCount();
    if (keys < 0 || keys > RewardedKeysManager::KeysForTheRoom)
        _gameData.SetCurrentKeyCount(std::clamp(keys, 0, RewardedKeysManager::KeysForTheRoom));
    LevelManager::LevelSessionCompleted.Add(this, &GameDataManager::OnLevelSessionCompleted);
    LevelManager::LevelRestarted.Add(this, &GameDataManager::OnLevelRestarted);
    LevelManager::Scored.Add(this, &GameDataManager::OnLevelSessionScored);
    LevelManager::SecondaryScored.Add(this, &GameDataManager::OnLevelSessionSecondaryScored);
    UI::Panels::GamePanelUI::VibrationButtonClicked.Add(this, &GameDataManager::OnVibrationButtonClicked);
    RewardedKeysManager::BubblePopped.Add(this, &GameDataManager::OnChestMetaKeyBubblePopped);
    RewardedKeysManager::RewardedGameOpening.Add(this, &GameDataManager::OnChestMetaOpening);
    GameMechBehaviours::MetaGames::Chestroom::BaseChestBehaviour::ChestOpened.Add(this,
                                                                                  &GameDataManager::OnChestMetaOpened);
    GameMechBehaviours::MetaGames::Chestroom::Floating3DRewardedMoneyBubbleUIElement::RewardedWatched.Add(
        this, &GameDataManager::OnMoneyBubbleRewardedWatched);
}

void GameDataManager::OnChestMetaKeyBubblePopped() {
    Data().SetCurrentKeyCount(KeyCount() + 1);
    KeyCountUpdated();
}

void GameDataManager::OnChestMetaOpening() {
    Data().SetCurrentKeyCount(0);
    KeyCountUpdated();
}

// The flag stands for the primary money here but for the secondary money in
// OnMoneyBubbleRewardedWatched, so the branches are mirrored.
void GameDataManager::OnChestMetaOpened(int gainedMoneyAmount, bool, bool gainedPrimaryScore) {
    gainedPrimaryScore ? BookPrimary(gainedMoneyAmount) : BookSecondary(gainedMoneyAmount);
}

void GameDataManager::OnMoneyBubbleRewardedWatched(int gainedMoneyAmount, bool gainedSecondaryScore,
                                                   const FeedbackList& feedback) {
    gainedSecondaryScore ? BookSecondary(gainedMoneyAmount, feedback) : BookPrimary(gainedMoneyAmount, feedback);
}

void GameDataManager::BookSecondary(int amount, const FeedbackList& feedback) {
    Data().SetSecondaryScore(AddMoney(SecondaryScore(), amount));
    RealSecondaryScoreUpdated(amount, feedback);
}

void GameDataManager::OnSoundButtonClicked(bool value) {
    // The sounds are stopped while sound still counts as on: once it is off, the sound manager does nothing.
    if (!value) SoundManager::ActivateSound(false);
    // Written before the sounds are activated, since the sound manager does nothing while sound is
    // off.
    SetSoundEnabled(value);
    if (value) SoundManager::ActivateSound(true);
}

// The instance is checked first, because Data would dereference an empty one.
bool GameDataManager::IsSoundEnabled() { return *_instance && GameConfig::UseSound() && Data().Sound(); }

void GameDataManager::BookPrimary(int amount, const FeedbackList& feedback) {
    Data().SetScore(AddMoney(Score(), amount));
    RealScoreUpdated(amount, feedback);
}

// With 100 saved, then 30 scored and 50 spent during the level, the balance goes from 50 to 80
// here. RealScoreUpdated is not raised: LevelManager added the 30 to its session total when it was
// scored, and would count it twice. The next index comes from the session that has just ended, so
// this must run before another level is loaded.
void GameDataManager::OnLevelSessionCompleted() {
    _gameData.SetScore(AddMoney(Score(), std::exchange(_currentSessionScore, 0)));
    _gameData.SetSecondaryScore(AddMoney(SecondaryScore(), std::exchange(_currentSessionSecondaryScore, 0)));
    _gameData.SetCurrentLevel(LevelManager::Session().NextLevelIndex());
}

void GameDataManager::OnLevelRestarted() { _currentSessionScore = _currentSessionSecondaryScore = 0; }

void GameDataManager::OnLevelSessionScored(int score, const FeedbackList&) {
    _currentSessionScore = AddMoney(_currentSessionScore, score);
}

void GameDataManager::OnLevelSessionSecondaryScored(int score, const FeedbackList&) {
    _currentSessionSecondaryScore = AddMoney(_currentSessionSecondaryScore, score);
}

void GameDataManager::OnVibrationButtonClicked() { _gameData.SetVibration(!_gameData.Vibration()); }

}  // namespace Managers
