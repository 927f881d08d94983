#include "minigames/common/LevelGame.h"

void LevelRules::Won(float seconds) { Decide(true, seconds); }
void LevelRules::Lost(float seconds) { Decide(false, seconds); }

void LevelRules::Drew(float seconds) {
    if (_outcome) return;
    _outcome = false;
    if (_game) _game->FinishMiniGame(false, seconds);
    Decided(false);
}

void LevelRules::Decide(bool won, float seconds) {
    if (_outcome) return;
    _outcome = won;
    if (_game) won ? _game->Won(seconds) : _game->Lost(seconds);
    Decided(won);
}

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
