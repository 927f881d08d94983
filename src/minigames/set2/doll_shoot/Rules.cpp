/*
 * Referees one round. Begin sets up the display, dolls and cannon and listens to the dolls; the
 * first press starts the spawning. Hits and cross dolls then lead to FinishGame, which reports the
 * outcome and stops spawner and cannon.
 */
#include "minigames/set2/doll_shoot/Rules.h"

#include "minigames/set2/doll_shoot/Tuning.h"

namespace DollShoot {

using namespace Tuning;

void DollShootLevelManager::Begin() {
    _inputController->FirstPress.Add(this, &DollShootLevelManager::TapToStart);
    _maxDuckHit = _targetHitCount;
    _currentDuckHit = 0;
    _uiHandler->Initialize(_maxDuckHit);
    _dollSpawner->Initialize();
    _cannonController->Initialize(*_trigger);
    for (const Ref<DollBehaviour>& doll : _dollSpawner->AllDolls()) {
        doll->DuckDown.Add(this, &DollShootLevelManager::DuckDown);
        doll->OnGotMad.Add(this, &DollShootLevelManager::LevelFailed);
    }
}

void DollShootLevelManager::TapToStart(const PointerEvent&) {
    // Unhooked so that later presses do not send off extra dolls.
    _inputController->FirstPress.Remove(this, &DollShootLevelManager::TapToStart);
    _dollSpawner->SpawnDucks();
}

void DollShootLevelManager::DuckDown(bool isBonus) {
    // A bag that lands after the round was decided, either way, counts for nothing.
    if (IsLevelFinished()) return;
    _currentDuckHit += isBonus ? BonusScore : 1;
    _uiHandler->ADuckHit(_currentDuckHit);
    // At least, not equal: with five for a bonus doll, a hit at 6 of 8 brings 11.
    if (_currentDuckHit >= _maxDuckHit) FinishGame(true);
}

void DollShootLevelManager::LevelFailed() {
    if (IsLevelFinished()) return;
    for (const Ref<DollBehaviour>& doll : _dollSpawner->AllDolls()) {
        doll->OnGotMad.Remove(this, &DollShootLevelManager::LevelFailed);
    }
    _uiHandler->ActivateWarningAnimation();
    FinishGame(false);
}

void DollShootLevelManager::FinishGame(bool won) {
    won ? Won(WinSeconds) : Lost(LossSeconds);
    _dollSpawner->Stop();
    _cannonController->Disable();
}

}  // namespace DollShoot
