#pragma once

#include <vector>

#include "engine/render/Mesh.h"

/// The shapes that everything is made of. Each converts to a `Shape`, and is centred on its object unless it says
/// otherwise. Equal shapes share their meshes, and are drawn together.
namespace Engine::Shapes {

struct Ball {
    float radius = 0.5f;
    operator Shape() const;
};

struct Box {
    Vec3 size{1};
    float rounding = 0.05f;  ///< Radius of the edges; 0 makes it sharp and cheap.
    operator Shape() const;
};

/// Along y.
struct Capsule {
    float radius = 0.5f;
    float height = 2;  ///< From tip to tip.
    operator Shape() const;
};

/// Along y.
struct Cylinder {
    float radius = 0.5f;
    float height = 1;
    float rounding = 0.03f;
    operator Shape() const;
};

/// A torus that lies flat.
struct Ring {
    float radius = 0.5f;     ///< To the middle of the tube.
    float thickness = 0.1f;  ///< The tube's own radius.
    operator Shape() const;
};

/// Stands on its object, tip up.
struct Cone {
    float radius = 0.5f;
    float height = 1;
    operator Shape() const;
};

/// The upper half of a ball, closed below.
struct Dome {
    float radius = 0.5f;
    operator Shape() const;
};

/// A flat rectangle that faces up, for floors and decals.
struct Sheet {
    Vec2 size{1};
    operator Shape() const;
};

/// A profile of (radius, height) points, listed bottom up along the outside, turned about y.
/// Start and end at radius 0 to close it. Corners sharper than 50 degrees stay sharp.
struct Lathe {
    std::vector<Vec2> profile;
    bool smooth = false;  ///< Runs a curve through the points; give a point twice to keep its corner.
    operator Shape() const;
};

/// An outline in the x-y plane, given thickness along z, with bevelled edges.
struct Slab {
    std::vector<Vec2> outline;
    float thickness = 0.1f;
    float bevel = 0.02f;
    operator Shape() const;
};

/// A round hose along a path, with ball ends.
struct Tube {
    std::vector<Vec3> path;
    float radius = 0.05f;
    operator Shape() const;
};

}  // namespace Engine::Shapes
