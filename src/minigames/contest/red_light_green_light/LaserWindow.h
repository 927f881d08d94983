#pragma once

#include "minigames/common/Game.h"

namespace RedLightGreenLight {

struct LaserWindowSetup {
    Template<Line> _prefab;
};

/// Shoots a beam at a runner who was caught.
class LaserWindow final : public ComponentWith<LaserWindowSetup> {
public:
    static constexpr float AimSeconds = 0.5f;

    using ComponentWith::ComponentWith;

    void SendLaser(SceneObject& target);
};

}  // namespace RedLightGreenLight
