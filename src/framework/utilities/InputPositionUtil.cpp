#include "framework/utilities/InputPositionUtil.h"

namespace Utilities::InputPositionUtil {
namespace {

/// A ray along the plane never meets it; it is treated as one that very nearly is.
constexpr float SmallestSine = 1e-4f;

Vec3 OnPlane(Vec2 screenPos, const Camera& camera, int axis, float plane, float side) {
    const Ray ray = camera.ScreenRay(screenPos);
    // The sine of the angle between a unit direction and a plane is its part along the plane's normal.
    return ray.At(side * (ray.origin[axis] - plane) / std::max(std::abs(ray.direction[axis]), SmallestSine));
}

}  // namespace

Vec3 ScreenToWorldPosition(Vec2 screenPos, const Camera& targetCam, float targetPositionY) {
    return OnPlane(screenPos, targetCam, 1, targetPositionY, 1);
}

Vec3 ScreenToWorldPosition(Vec3 screenPos, const Camera& targetCam, float targetPositionY) {
    return ScreenToWorldPosition(Vec2{screenPos}, targetCam, targetPositionY);
}

Vec3 ScreenToWorldPositionZ(Vec2 screenPos, const Camera& targetCam, float targetPositionZ) {
    return OnPlane(screenPos, targetCam, 2, targetPositionZ, -1);
}

Vec3 ScreenToWorldPositionX(Vec2 screenPos, const Camera& targetCam, float targetPositionX) {
    return OnPlane(screenPos, targetCam, 0, targetPositionX, -1);
}

}  // namespace Utilities::InputPositionUtil
