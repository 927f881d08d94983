#pragma once

#include <optional>
#include <variant>

#include "engine/physics/Collider.h"
#include "engine/physics/bullet/Bullet.h"

namespace Engine::Detail {

/// A collider's volume at its object's scale.
struct Geometry {
    Geometry(const Volume& volume, Vec3 scale);
    Geometry(const Geometry&) = delete;
    Geometry& operator=(const Geometry&) = delete;

    /// Takes a new size or scale in place, keeping `shape`, for a volume that is made from its size alone. False for
    /// a hull, a mesh or a volume of another kind, which must be made anew.
    bool Resize(const Volume& volume, Vec3 scale);

    btCollisionShape* shape = nullptr;
    Vec3 offset;  ///< From the collider's centre to the shape's origin.
    Vec3 size;
    std::uint32_t version = 0;  ///< Counts the resizes, so that a body made of it knows to weigh itself again.

private:
    void MakeSimple(const Volume& volume);

    Volume::Kind _kind;
    std::variant<std::monostate, btBoxShape, btSphereShape, btCapsuleShape, btCylinderShape> _simple;
    std::unique_ptr<btTriangleMesh> _triangles;
    std::unique_ptr<btCollisionShape> _made;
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
    Ref<Body> body;  ///< As of the last step.
    /// Where it stood when triggers were last looked at, while it has run since: what it swept through on its way
    /// here is looked at too.
    std::optional<btTransform> stepped;
    Bounds swept;                               ///< Its bounds here and there, for the triggers of this step.
    std::unique_ptr<struct BodyState> fixture;  ///< Stands in the world for a solid collider that has no body.
    std::uint32_t steppedVersion = 0;

private:
    std::uint32_t _poseVersion = 0;
    Vec3 _scale;
    Vec3 _size;
    Vec3 _centre;
};

}  // namespace Engine::Detail
