#include "minigames/common/LevelGame.h"

void LevelRules::Won(float seconds) { _game->Won(seconds); }
void LevelRules::Lost(float seconds) { _game->Lost(seconds); }
bool LevelRules::HasOutcome() const { return _game && _game->HasOutcome(); }

Camera& LevelGame::MiniGameCamera() const {
    Camera* own = _rules ? _rules->OwnCamera() : nullptr;
    return own ? *own : TemplateMiniGameManager::MiniGameCamera();
}

Canvas& LevelGame::MiniGameCanvas() const {
    Canvas* own = _rules ? _rules->OwnCanvas() : nullptr;
    return own ? *own : TemplateMiniGameManager::MiniGameCanvas();
}

void LevelGame::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    if (!_levels.empty()) _rules = Object().Instantiate(LevelAt(_levels, minigameLevelIndex));
    _rules->_game = *this;
    _rules->Prepare(minigameLevelIndex);
}

void LevelGame::OnJustAfterMiniGameActivated() { _rules->Begin(); }

void LevelGame::OnJustBeforeMiniGameDeActivated() {
    VibrationManager::StopAllHaptics();
    _rules->End();
}
