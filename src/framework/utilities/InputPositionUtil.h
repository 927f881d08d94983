#pragma once

#include "engine/Engine.h"

/// Where the camera's ray through a screen point meets a plane at a given y, z or x.
/// They are meant for a camera above the plane in y, or before it in z or x, that looks toward it.
namespace Utilities::InputPositionUtil {

Vec3 ScreenToWorldPosition(Vec2 screenPos, const Camera& targetCam, float targetPositionY);
/// The screen point's depth is not looked at.
Vec3 ScreenToWorldPosition(Vec3 screenPos, const Camera& targetCam, float targetPositionY);
Vec3 ScreenToWorldPositionZ(Vec2 screenPos, const Camera& targetCam, float targetPositionZ);
Vec3 ScreenToWorldPositionX(Vec2 screenPos, const Camera& targetCam, float targetPositionX);

}  // namespace Utilities::InputPositionUtil
