#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"

namespace Engine {

/// The shape of the agents that a mesh is cut for, and how finely it follows the ground.
struct NavMeshSettings {
    float agentRadius = 0.45f;
    float agentHeight = 2;
    float maxClimb = 0.4f;
    float maxSlope = 45;  ///< Degrees.
    float cellSize = 0.15f;
    float cellHeight = 0.1f;
};

struct NavSurfaceSetup {
    LayerMask layers = LayerMask::All();  ///< The colliders whose tops it walks on.
    Ref<SceneObject> source;              ///< Where its colliders are; its own object when empty.
    /// How the mesh is cut; the first surface that says so decides for all, and without one the defaults hold.
    std::optional<NavMeshSettings> mesh;
};

/// Walkable ground made from the solid colliders at and below its source (those below a nearer surface's source
/// belong to that one). Switching it off takes its part of the mesh away at once, and switching it on brings it back,
/// without a rebuild; agents standing on it when it goes stop where they are.
class NavSurface final : public Component, public NavSurfaceSetup {
public:
    using Setup = NavSurfaceSetup;

    explicit NavSurface(const NavSurfaceSetup& setup = {}) : NavSurfaceSetup(setup) {}
    ~NavSurface() override;

    /// The mark that the mesh gives its polygons; 0 until the mesh is built.
    int Area() const { return _area; }

private:
    friend class NavMap;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    int _area = 0;
    bool _joined = false;
};

}  // namespace Engine
