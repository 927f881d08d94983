#pragma once

#include "minigames/common/Game.h"

namespace RedLightGreenLight {

struct LaserWindowSetup {
    Template<Line> _prefab;
};

/// Shoots a beam at a runner who was caught.
class LaserWindow final : public ComponentWith<LaserWindowSetup> {
public:
    using ComponentWith::ComponentWith;

    void SendLaser(SceneObject& target) { Start(Shoot(target)); }

private:
    Routine Shoot(Ref<SceneObject> target);
};

}  // namespace RedLightGreenLight
