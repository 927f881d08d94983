/*
 * Obstacles and links mark the current map's mesh as changed when they are enabled, disabled or
 * destroyed; the rebuild itself waits for the map's Prepare.
 */
#include "engine/navigation/NavMarkers.h"

#include "engine/navigation/NavMap.h"

namespace Engine {

NavObstacle::~NavObstacle() { NavMap::Current().MarkChanged(); }

void NavObstacle::OnCreate() { NavMap::Current().Join(*this); }

void NavObstacle::OnEnable() { NavMap::Current().MarkChanged(); }

void NavObstacle::OnDisable() { NavMap::Current().MarkChanged(); }

std::array<Vec3, 4> NavObstacle::Footprint() const {
    const Mat4& matrix = Object().Matrix();
    std::array<Vec3, 4> corners;
    for (int i = 0; i < 4; ++i) {
        // Corners run round the outline, not across it: x signs go -, +, +, - and z signs -, -, +,
        // +. All lie on the box's bottom face.
        const Vec3 local{(i == 1 || i == 2 ? 0.5f : -0.5f) * size.x, -0.5f * size.y, (i >= 2 ? 0.5f : -0.5f) * size.z};
        corners[std::size_t(i)] = Vec3{matrix * Vec4{centre + local, 1}};
    }
    return corners;
}

NavLink::~NavLink() { NavMap::Current().MarkChanged(); }

void NavLink::OnCreate() { NavMap::Current().Join(*this); }

void NavLink::OnEnable() { NavMap::Current().MarkChanged(); }

void NavLink::OnDisable() { NavMap::Current().MarkChanged(); }

}  // namespace Engine
