/*
 * Sets the follower's target, rate and offset; ChangeOffsetLate is a coroutine that restores the
 * normal rate once its wait is over.
 */
#include "minigames/common/arena/FollowCamera.h"

namespace Arena {

void FollowCamera::Follow_Start(SceneObject& followTarget) {
    TargetToFollow = followTarget;
    FollowSpeed = _smoothnessNormal;
    Enabled = true;
    if (_snapOnStart) MoveTo(Rigid());
}

Routine FollowCamera::ChangeOffsetLate(Vec3 newOffset) {
    FollowSpeed = _smoothnessOnChange;
    FollowOffset = newOffset;
    co_await Seconds(_changeDuration);
    FollowSpeed = _smoothnessNormal;
}

}  // namespace Arena
