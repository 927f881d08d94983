#pragma once

#include "minigames/common/Pool.h"
#include "minigames/set2/doll_shoot/Doll.h"

namespace DollShoot {

struct DollSpawnerSetup {
    std::vector<Ref<SceneObject>> _spawnPoints;  ///< The one at index 1 sends dolls right, the others left.
    std::vector<Ref<DollBehaviour>> Dolls;       ///< Who ride in turn.
    float _duckSpawnFrequency = 0;               ///< Seconds between one doll's setting off and the next's.
    float _speed = 0;                            ///< Metres a second that a doll rides.
};

/// Sends the dolls off one after another, from the ends of the rail in turn.
class DollSpawner final : public ComponentWith<DollSpawnerSetup> {
public:
    using ComponentWith::ComponentWith;

    void Initialize();
    void SpawnDucks();
    void Stop() { spawnDuckTween.Stop(); }
    const std::vector<Ref<DollBehaviour>>& AllDolls() const { return Dolls; }

private:
    std::vector<Ref<SceneObject>> _temp;
    Pool<DollBehaviour> _ducksList;
    Ref<SceneObject> _currentSpawnPoint;
    Task spawnDuckTween;
};

}  // namespace DollShoot
