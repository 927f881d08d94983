#include "framework/managers/GameDataManager.h"

#include "framework/GameConfig.h"
#include "framework/managers/LevelManager.h"
#include "ui/panels/GamePanelUI.h"

namespace Managers {

void GameDataManager::Initialize() {
    *_instance = this;
    _gameData.LoadFromStorage();
    LevelManager::LevelSessionCompleted.Add(this, &GameDataManager::OnLevelSessionCompleted);
    LevelManager::LevelRestarted.Add(this, &GameDataManager::OnLevelRestarted);
    LevelManager::Scored.Add(this, &GameDataManager::OnLevelSessionScored);
    LevelManager::SecondaryScored.Add(this, &GameDataManager::OnLevelSessionSecondaryScored);
    UI::Panels::GamePanelUI::VibrationButtonClicked.Add(this, &GameDataManager::OnVibrationButtonClicked);
}

bool GameDataManager::IsSoundEnabled() { return *_instance && GameConfig::UseSound() && Data().Sound(); }

void GameDataManager::BookPrimary(int amount, const FeedbackList& feedback) {
    Data().SetScore(AddMoney(Score(), amount));
    RealScoreUpdated(amount, feedback);
}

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
