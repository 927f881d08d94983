#pragma once

#include "minigames/common/CameraFollower.h"

namespace Arena {

struct FollowCameraSetup {
    float _smoothnessNormal = 4;    ///< Follow rate, per second.
    float _smoothnessOnChange = 2;  ///< Follow rate while gliding to a new offset, per second.
    float _changeDuration = 1;      ///< Seconds.
    Vec3 _offsetReference;          ///< From the target until the first change; only x and z are used.
    bool _snapOnStart = false;      ///< Jumps to the target when following starts.
};

/// The arena's camera: the common follower on the camera, easing over the ground toward target plus offset at a
/// fixed height, switched on and off by the game and gliding to each new offset it is given.
class FollowCamera final : public ComponentWith<FollowCameraSetup, CameraFollower> {
public:
    explicit FollowCamera(FollowCameraSetup setup = {})
        : ComponentWith(setup, CameraFollowerSetup{.FollowOffset = setup._offsetReference,
                                                   .FollowSpeed = setup._smoothnessNormal,
                                                   .FollowMethod = FollowType::Lerp,
                                                   ._axes = {.x = true, .y = false, .z = true},
                                                   ._followAtOnce = false}) {}

    void Follow_Start(SceneObject& followTarget);
    void Follow_Stop() { Enabled = false; }
    /// Each change eases at the change rate for its own duration; one that ends during a later change sets the
    /// normal rate early.
    void ChangeOffset(Vec3 newOffset) { Start(ChangeOffsetLate(newOffset)); }
    Vec3 Offset() const { return FollowOffset; }

private:
    Routine ChangeOffsetLate(Vec3 newOffset);
};

}  // namespace Arena
