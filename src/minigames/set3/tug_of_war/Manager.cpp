/*
 * Readies the chosen level before the game is activated, then shows it and hands its bar to the
 * gameplay manager. The tug's end comes back through the shared instance, which plays the matching
 * splash and finishes the game.
 */
#include "minigames/set3/tug_of_war/Manager.h"

namespace TugOfWar {

Ref<TugOfWarMinigameManager>& Manager::Instance() {
    static Static<Ref<TugOfWarMinigameManager>> instance;
    return *instance;
}

void Manager::OnCompleted(bool won, float delay) {
    if (_currentLevel->HasParticle) _currentLevel->Splash[won ? 0 : 1]->Play();
    FinishMiniGame(won, delay);
}

void Manager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    // Each activation points the shared instance at this game, replacing the one before.
    Instance() = *this;
    _currentLevel = &LevelAt(_levelList, minigameLevelIndex);
    _render.sun = _currentLevel->Light;
    _render.sky = _currentLevel->Sky;
    _render.fog.color = _currentLevel->Sky.horizon;
    for (const auto& level : _levelList) {
        level.Environment->SetActive(false);
        level.StrengthBarBehaviour->Object().SetActive(false);
    }
}

void Manager::OnJustAfterMiniGameActivated() {
    _currentLevel->Environment->SetActive(true);
    // The bar must be handed over before `Initialize`, so that the tug starts with this level's
    // bar.
    _gameplayManager->StrengthBarBehaviour = _currentLevel->StrengthBarBehaviour;
    _currentLevel->StrengthBarBehaviour->Object().SetActive(true);
    _gameplayManager->Initialize();
}

void Manager::OnJustBeforeMiniGameDeActivated() {
    VibrationManager::StopAllHaptics();
    // The game's own tweens only: those of the screens, the balloons and the haptics go on.
    Tween::CancelAllWithin(Object());
}

}  // namespace TugOfWar
