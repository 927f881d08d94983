#pragma once

#include "minigames/common/Game.h"

namespace Arena {

struct FollowCameraSetup {
    float _smoothnessNormal = 4;    ///< Follow rate, per second.
    float _smoothnessOnChange = 2;  ///< Follow rate while gliding to a new offset.
    float _changeDuration = 1;      ///< Seconds.
    Vec3 _offsetReference;          ///< From the target; only x and z are used.
    bool _snapOnStart = false;      ///< Jumps to the target when following starts.
};

/// Keeps the camera over its target at a fixed height, easing toward target plus offset.
class FollowCamera final : public ComponentWith<FollowCameraSetup> {
public:
    using ComponentWith::ComponentWith;

    Ref<SceneObject> CameraTransform;

    void Follow_Start(SceneObject& followTarget);
    void Follow_Stop() { OnUpdate.Remove(this, &FollowCamera::Follow_Update); }
    void ChangeOffset(Vec3 newOffset) { Start(ChangeOffsetLate(newOffset)); }
    Vec3 Offset() const { return _offsetReference; }

    Event<> OnUpdate;

private:
    void OnFrame() override { OnUpdate(); }
    void Follow_Update();
    Routine ChangeOffsetLate(Vec3 newOffset);

    Ref<SceneObject> _followTarget;
    float _smoothness = 0;
};

}  // namespace Arena
