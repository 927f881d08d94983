#pragma once

#include "engine/Engine.h"

struct LoopShape {
    float radius = 0.5f;     ///< To the middle of the wall.
    float thickness = 0.1f;  ///< Of the wall, across.
    float height = 0.1f;     ///< Of the wall, along y.
    int pieces = 8;
};

/// A round wall of straight boxes about `parent`'s y axis, open in the middle: the collider of a ring, a tube or a
/// pot's neck, which costs the physics far less than the same shape's triangles. Each piece is a child of its own,
/// made with `piece` for its volume and centre; `build` may set more on it (its layer, its friction).
template <class Build = void (*)(SceneObject&)>
void AddLoopCollider(
    SceneObject& parent, const LoopShape& shape, ColliderSetup piece = {}, Build build = [](SceneObject&) {}) {
    const float length = 2 * shape.radius * std::sin(Pi / float(shape.pieces)) * 1.08f;
    for (int i = 0; i < shape.pieces; ++i) {
        SceneObject& part =
            parent.AddChild("Piece" + std::to_string(i), {{}, {0, 360.0f * float(i) / float(shape.pieces), 0}});
        build(part);
        ColliderSetup setup = piece;
        setup.volume = Volume::Box({length, shape.height, shape.thickness});
        setup.centre += Vec3{0, 0, shape.radius};
        part.Add<Collider>(setup);
    }
}
