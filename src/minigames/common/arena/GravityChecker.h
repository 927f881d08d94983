#pragma once

#include "minigames/common/Game.h"

namespace Arena {

struct GravityCheckerSetup {
    LayerMask _checkLayer = LayerMask::All();  ///< What counts as floor.
    Vec3 _size{0.5f, 0.3f, 0.5f};              ///< The volume under the character's feet.
};

/// Tells whether there is floor under a character's feet.
class GravityChecker final : public ComponentWith<GravityCheckerSetup> {
public:
    using ComponentWith::ComponentWith;

    bool Falling = false;

private:
    void OnPhysicsStep() override {
        bool floor = false;
        Physics::OverlapBox(_found, Object().Position(), _size, {}, _checkLayer, Triggers::Ignore);
        for (const auto& collider : _found) floor = floor || (collider && !collider->MovesItself());
        Falling = !floor;
    }

    std::vector<Ref<Collider>> _found;
};

}  // namespace Arena
