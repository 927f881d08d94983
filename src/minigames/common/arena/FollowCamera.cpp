#include "minigames/common/arena/FollowCamera.h"

namespace Arena {

void FollowCamera::Follow_Start(SceneObject& followTarget) {
    _followTarget = followTarget;
    _smoothness = _smoothnessNormal;
    if (_snapOnStart) {
        const Vec3 target = followTarget.Position() + _offsetReference;
        CameraTransform->SetPosition({target.x, CameraTransform->Position().y, target.z});
    }
    OnUpdate.Add(this, &FollowCamera::Follow_Update);
}

void FollowCamera::Follow_Update() {
    if (!_followTarget) return;
    const float k = Clamp01(Time::Delta() * _smoothness);
    const Vec3 p = CameraTransform->Position();
    const Vec3 goal = _followTarget->Position() + _offsetReference;
    CameraTransform->SetPosition({p.x + (goal.x - p.x) * k, p.y, p.z + (goal.z - p.z) * k});
}

Routine FollowCamera::ChangeOffsetLate(Vec3 newOffset) {
    _smoothness = _smoothnessOnChange;
    _offsetReference = newOffset;
    co_await Seconds(_changeDuration);
    _smoothness = _smoothnessNormal;
}

}  // namespace Arena
