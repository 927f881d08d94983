/*
 * Turns finger travel into a clamped move of a target, then eases a tool towards that target with
 * a spring whose velocity carries over between calls.
 */
#include "minigames/common/FingerTravel.h"

Vec3 FingerTravel::Drag(SceneObject& target, Vec2 travel) const {
    // Travel past a bound is dropped, not stored, so the first drag back moves the target at once.
    Vec3 at = target.LocalPosition();
    at.x = std::clamp(at.x + _step * travel.x, _bounds.xMin, _bounds.xMax);
    at.z = std::clamp(at.z + _step * travel.y, _bounds.zMin, _bounds.zMax);
    target.SetLocalPosition(at);
    return at;
}

void FingerTravel::Follow(SceneObject& tool, const SceneObject& target, float smoothTime, bool keepHeight) {
    const Vec3 goal = target.LocalPosition();
    Vec3 now = tool.LocalPosition();
    now.x = Spring(now.x, goal.x, _velocity.x, smoothTime, Time::Delta());
    if (!keepHeight) now.y = Spring(now.y, goal.y, _velocity.y, smoothTime, Time::Delta());
    now.z = Spring(now.z, goal.z, _velocity.z, smoothTime, Time::Delta());
    tool.SetLocalPosition(now);
}
