#pragma once

#include "minigames/set2/jacks/Stone.h"

namespace Jacks {

struct GroundSetup {
    std::vector<Ref<JacksStone>> _allJacks;                ///< Every stone of the game, laid in this order.
    std::vector<Ref<SceneObject>> _jackPositionsOnGround;  ///< Where a stage's stones lie.
    std::vector<Ref<SceneObject>> _jackPositionsOnBowl;    ///< Places in the bowl; the first is never taken.
};

/// The mat and the bowl: lays each stage's stones, counts those picked up and puts each in a place of its own in the
/// bowl.
class JacksGroundHandler final : public ComponentWith<GroundSetup> {
public:
    using ComponentWith::ComponentWith;

    void Initialize(JacksGameplay& gameplay);
    /// Clears the last stage and lays the next `stoneCount` stones of the game.
    void SetGround(int stoneCount);
    /// Lets the stage's stones be picked up, or no longer.
    void SetCollectable(bool collectable);

    const std::vector<Ref<JacksStone>>& JacksOnGround() const { return _jacksOnGround; }
    int CurrentCollected() const { return _currentCollected; }
    int TotalCollected() const { return _totalCollected; }

private:
    void EvaluateCollect(JacksStone& stone);
    void SpawnOnBowl(JacksStone& stone);

    Ref<JacksGameplay> _gamePlay;
    std::vector<Ref<JacksStone>> _jacksOnGround;
    int _currentCollected = 0;
    int _totalCollected = 0;
};

}  // namespace Jacks
