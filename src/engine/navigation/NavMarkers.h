#pragma once

#include <array>

#include "engine/scene/SceneObject.h"

namespace Engine {

struct NavObstacleSetup {
    Vec3 size{1};  ///< A box in its object's space, standing on the ground.
    Vec3 centre;
};

/// Cuts its footprint out of the mesh, widened by an agent's radius. When it moves, the mesh is cut again once it has
/// stood still for a moment.
class NavObstacle final : public Component, public NavObstacleSetup {
public:
    using Setup = NavObstacleSetup;

    explicit NavObstacle(const NavObstacleSetup& setup = {}) : NavObstacleSetup(setup) {}
    ~NavObstacle() override;

    /// The corners of its footprint on the ground, in the world.
    std::array<Vec3, 4> Footprint() const;

private:
    friend class NavMap;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    std::uint32_t _carvedVersion = 0;
    double _movedAt = 0;
};

struct NavLinkSetup {
    Vec3 start;  ///< In its object's space; each end must lie near the mesh.
    Vec3 end;
    float radius = 0.6f;  ///< How near an agent must come to an end to take the link.
    bool bidirectional = true;
};

/// A way between two points that the ground does not join: a jump, a ladder, a gap. Agents cross it in a straight
/// line, and report that they are on it while they do.
class NavLink final : public Component, public NavLinkSetup {
public:
    using Setup = NavLinkSetup;

    explicit NavLink(const NavLinkSetup& setup = {}) : NavLinkSetup(setup) {}
    ~NavLink() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
