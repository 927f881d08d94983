/*
 * Converts points between world, viewport and screen, builds the matrices for drawing, and finds
 * what a touch meets. HalfSizeAt feeds both the conversions and the projection, so a change there
 * moves both. HitAt turns a screen point into a ray, then tries the colliders, then the world
 * canvases.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/canvas/Canvas.h"
#include "engine/input/Pointer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace Engine {

// In perspective the size grows with distance; orthographic ignores it. At an orthographicSize of
// 5 on a 1920 by 1080 screen it gives about {8.89, 5}.
Vec2 Camera::HalfSizeAt(float distance) const {
    const Vec2 size = target ? Vec2{target->GetSize()} : Screen::Size;
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(Radians(fieldOfView) / 2);
    return {halfHeight * size.x / size.y, halfHeight};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = glm::conjugate(Object().Rotation()) * (point - Object().Position());
    // Keeps a point level with the camera from dividing by zero; the z returned is still the true
    // depth, negative behind the camera.
    const float distance = std::abs(seen.z) < 1e-5f ? 1e-5f : seen.z;
    return {Vec2{seen} / HalfSizeAt(distance) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    return Object().Position() + Object().Rotation() * Vec3{(Vec2{point} * 2.0f - 1.0f) * HalfSizeAt(point.z), point.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3{Screen::Size, 1}; }
Vec3 Camera::ScreenToWorld(Vec3 screenPoint) const { return ViewportToWorld(screenPoint / Vec3{Screen::Size, 1}); }

Ray Camera::ScreenRay(Vec2 screenPoint) const {
    const Vec3 origin = ScreenToWorld({screenPoint, nearClip});
    // Aiming at a point 100 further in suits both projections: the ray spreads in perspective and
    // runs along forward in orthographic.
    return {origin, Normalized(ScreenToWorld({screenPoint, nearClip + 100}) - origin)};
}

Mat4 Camera::ViewMatrix() const {
    return glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfSizeAt(nearClip);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

void Camera::RenderNow() const {
    if (Renderer* renderer = Renderer::Current(); renderer && target) renderer->DrawToTarget(*this);
}

ScreenHit Camera::HitAt(Vec2 screenPoint) const {
    if (target) return {};
    const Ray ray = ScreenRay(screenPoint);
    ScreenHit nearest{.opaque = backdrop != Backdrop::Nothing};
    float reach = farClip;
    // Stops at the first hit with a receiver, and so relies on nearest-first order; colliders
    // without one let the touch through.
    for (const RayHit& hit : Physics::RaycastAll(ray, farClip, mask)) {
        if (!ReceiverAbove(&hit.collider->Object())) continue;
        nearest.object = &hit.collider->Object();
        nearest.point = hit.point;
        reach = hit.distance;
        break;
    }
    WorldCanvas::All().ForEachRunning([&](const WorldCanvas& canvas) {
        if (!mask.Has(canvas.Object().GetLayer())) return;
        const auto point = ray.MeetPlane(canvas.Object().Position(), canvas.Object().Forward());
        // A canvas wins only when nearer than the best so far, and only with a graphic at that
        // point.
        if (!point || Distance(*point, ray.origin) >= reach) return;
        if (SceneObject* object = TopmostGraphic(canvas.Object(), *point)) {
            nearest.object = object;
            nearest.point = *point;
            reach = Distance(*point, ray.origin);
        }
    });
    return nearest;
}

}  // namespace Engine
