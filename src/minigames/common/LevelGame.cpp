/*
 * Lets a level's rules settle on one outcome and passes it to the manager that hosts them. The
 * manager links itself to the rules, then calls `Prepare` before activation, `Begin` after it and
 * `End` before deactivation.
 */
#include "minigames/common/LevelGame.h"

void LevelRules::Won(Routine ending) {
    if (!Decide(true)) return;
    if (_game) _game->Won(std::move(ending));
    Decided(true);
}

void LevelRules::Won(float seconds) {
    if (!Decide(true)) return;
    if (_game) _game->Won(seconds);
    Decided(true);
}

void LevelRules::Lost(Routine ending) {
    if (!Decide(false)) return;
    if (_game) _game->Lost(std::move(ending));
    Decided(false);
}

void LevelRules::Lost(float seconds) {
    if (!Decide(false)) return;
    if (_game) _game->Lost(seconds);
    Decided(false);
}

void LevelRules::Drew(float seconds) {
    if (!Decide(false)) return;
    if (_game) _game->FinishMiniGame(false, seconds);
    Decided(false);
}

bool LevelRules::Decide(bool won) {
    // The first outcome stands: a `Lost` during a win's ending stops here, so it neither reaches
    // the host nor raises `Decided` again.
    if (_outcome) return false;
    _outcome = won;
    return true;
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
    // Must come before `Prepare`, which may already call `Game()`.
    _rules->_game = *this;
    _rules->Prepare(minigameLevelIndex);
}

void LevelGame::OnJustAfterMiniGameActivated() { _rules->Begin(); }

void LevelGame::OnJustBeforeMiniGameDeActivated() {
    VibrationManager::StopAllHaptics();
    _rules->End();
}
