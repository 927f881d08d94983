#pragma once

#include "minigames/common/Game.h"

namespace HopScotch {

struct CameraSetup {
    Ref<SceneObject> _target;
    float _cameraMoveTime = 0.3f;
};

/// Keeps the hopper as far ahead of the camera as it stood at the start, one row at a time.
class HopScotchCamera final : public ComponentWith<CameraSetup> {
public:
    using ComponentWith::ComponentWith;

    void Init() { _zOffset = _target->Position().z - Object().Position().z; }
    void CameraFollow() {
        const Vec3 at = Object().Position();
        _currentOffset = {at.x, at.y, _target->Position().z - _zOffset};
        Tween::Move(Object(), _currentOffset, _cameraMoveTime);
    }

private:
    float _zOffset = 0;
    Vec3 _currentOffset{};
};

}  // namespace HopScotch
