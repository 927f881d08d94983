#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/bullet/Bullet.h"

namespace Engine::Detail {

/// A collider's volume at its object's scale.
struct Geometry {
    Geometry(const Volume& volume, Vec3 scale);

    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
    Vec3 offset;  ///< From the collider's centre to the shape's origin.
    Vec3 size;
};

/// A collider as Bullet sees it. Its probe is in no world: casts and triggers test it directly.
struct ColliderShape {
    explicit ColliderShape(Collider& collider);
    ~ColliderShape();

    static ColliderShape& Of(const Collider& collider) { return *collider._shape; }

    /// Catches up with the object's pose and scale; true when there was something to catch up with.
    bool Follow();
    bool Meets(const ColliderShape& other) const {
        return collider.meets.Has(other.collider.Object().GetLayer()) &&
               other.collider.meets.Has(collider.Object().GetLayer());
    }

    Collider& collider;
    std::uint64_t serial;  ///< Orders contacts by something that is the same in every run.
    std::shared_ptr<Geometry> geometry;
    btCollisionObject probe;
    Bounds bounds;
    Ref<Body> body;                             ///< As of the last step.
    std::unique_ptr<struct BodyState> fixture;  ///< Stands in the world for a solid collider that has no body.
    std::uint32_t steppedVersion = 0;

private:
    std::uint32_t _poseVersion = 0;
    Vec3 _scale;
    Vec3 _size;
    Vec3 _centre;
};

}  // namespace Engine::Detail
