#pragma once

#include "minigames/contest/object_stack_tower/Cans.h"

namespace ObjectStackTower {

struct LevelSetup {
    std::vector<Ref<Can>> _canList;
    float _movingTime{};  ///< Seconds of one sweep of the carrier.
};

/// One table: the stack to build on, and the cans to drop on it, in order.
class Level final : public ComponentWith<LevelSetup> {
public:
    using ComponentWith::ComponentWith;

    const std::vector<Ref<Can>>& CanList() const { return _canList; }
    float MovingTime() const { return _movingTime; }
};

}  // namespace ObjectStackTower
