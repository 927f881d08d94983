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
        for (const auto& collider :
             Physics::OverlapBox(Object().Position(), _size, {}, _checkLayer, Triggers::Ignore)) {
            floor = floor || (collider && !collider->MovesItself());
        }
        Falling = !floor;
    }
};

}  // namespace Arena
