#pragma once

#include "minigames/common/Game.h"

namespace Bullseye {

struct TargetSetup {
    std::vector<Ref<SceneObject>> _randomPoints;  ///< Where it may rest, all on the line that the gun aims along.
    float _moveTime = 0;                          ///< Seconds of a hop.
};

/// The bullseye that hops from one resting point to another, each once before any again.
class BullseyeTargetBehaviour final : public ComponentWith<TargetSetup> {
public:
    using ComponentWith::ComponentWith;

    void Init(float rate);
    void StopMove();

private:
    void MoveTarget();

    float _moveRate = 1;
    std::vector<Ref<SceneObject>> _tempList;
    Task _hop;
};

}  // namespace Bullseye
