/*
 * Creates the chosen level, starts it and turns its result into a win or a loss of the mini-game;
 * the hooks after activation rely on the instance made before it.
 */
#include "minigames/set1/candy_match/Manager.h"

namespace CandyMatch {
namespace {

constexpr float WinSeconds = 0.4f;
constexpr float PopupSeconds = 0.5f;

}  // namespace

void Manager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    // Indices past the end wrap round: with two levels, 5 gives 1. The list must not be empty.
    _levelIndex = minigameLevelIndex % int(_levels.size());
    _currentLevel = Object().Instantiate(_levels[std::size_t(_levelIndex)]);
    _camera = _currentLevel->camera;
    _canvas = _currentLevel->canvas;
}

void Manager::OnJustAfterMiniGameActivated() {
    _currentLevel->Init();
    _currentLevel->OnFinished.Add(this, &Manager::Finish);
}

void Manager::OnJustBeforeMiniGameDeActivated() { _currentLevel->OnFinished.Remove(this, &Manager::Finish); }

void Manager::Finish(bool isWon) { isWon ? Won(WinSeconds) : Lost(PopupSeconds); }

}  // namespace CandyMatch
