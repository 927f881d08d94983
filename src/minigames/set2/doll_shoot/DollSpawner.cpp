/*
 * Keeps a chain of timed spawns going: SpawnDucks sends the next doll off and schedules itself
 * again, until Stop cancels the pending call.
 */
#include "minigames/set2/doll_shoot/DollSpawner.h"

#include "minigames/set2/doll_shoot/Tuning.h"

namespace DollShoot {

void DollSpawner::Initialize() {
    _ducksList = Pool<DollBehaviour>{Dolls};
    for (const Ref<DollBehaviour>& doll : Dolls) doll->Object().SetActive(false);
}

void DollSpawner::SpawnDucks() {
    std::vector<Ref<SceneObject>> excluded;
    if (_currentSpawnPoint) excluded.push_back(_currentSpawnPoint);
    _currentSpawnPoint = Extensions::PickRandomNoRepeat(_spawnPoints, _temp, excluded);
    const bool right = _currentSpawnPoint == _spawnPoints[1];
    _ducksList.Next().SpawnDuck(_currentSpawnPoint->Position(), right ? Direction::Right : Direction::Left, _speed);
    const float gap = _duckSpawnFrequency + Chance().Range(-Tuning::SpawnJitter, Tuning::SpawnJitter);
    // Drops any call still pending, so that an extra SpawnDucks restarts the chain instead of
    // running a second one.
    spawnDuckTween.Stop();
    spawnDuckTween = After(gap, [this] { SpawnDucks(); });
}

}  // namespace DollShoot
