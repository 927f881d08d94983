#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class Body;
class Collider;

namespace Detail {
struct ColliderShape;
class Simulation;
}  // namespace Detail

/// The space that a collider takes, in its object's space.
struct Volume {
    enum class Kind { Box, Sphere, Capsule, Cylinder, Hull, Mesh };

    Kind kind = Kind::Box;
    Vec3 size{1};
    Shape shape;

    static Volume Box(Vec3 size) { return {Kind::Box, size}; }
    static Volume Sphere(float radius) { return {Kind::Sphere, Vec3{2 * radius}}; }
    /// Along y, `height` from tip to tip.
    static Volume Capsule(float radius, float height) { return {Kind::Capsule, {2 * radius, height, 2 * radius}}; }
    static Volume Cylinder(float radius, float height) { return {Kind::Cylinder, {2 * radius, height, 2 * radius}}; }
    /// The shape with its hollows filled.
    static Volume Hull(Shape shape) { return {Kind::Hull, {}, std::move(shape)}; }
    /// The shape's own triangles. Not for dynamic bodies.
    static Volume Mesh(Shape shape) { return {Kind::Mesh, {}, std::move(shape)}; }
};

struct ColliderSetup {
    Volume volume;
    Vec3 centre;
    bool trigger = false;                ///< Reports what enters it and stops nothing.
    float friction = 0.6f;               ///< Two that touch use the mean of theirs.
    float bounce = 0;                    ///< Two that touch use the greater of theirs.
    LayerMask meets = LayerMask::All();  ///< Two colliders meet only if each has the other's layer here.
};

struct Contact {
    Ref<Collider> other;
    Ref<Collider> own;
    Vec3 point;
    Vec3 normal;            ///< From the other toward this one.
    Vec3 relativeVelocity;  ///< The other's less this one's, before they met.
};

/// For a component that wants the contacts of the colliders on its object, or of the body on its object.
/// Triggers need a body or a character mover on one side, of any kind; collisions need a dynamic body.
/// A collider that has come far since the last step is met by the triggers it passed through on its way, so a fast
/// shot does not fly through a small target unseen; one switched off and on again has come from nowhere.
/// There is no exit call for a collider that was switched off or destroyed.
class ContactReceiver {
public:
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Contact&) {}
    virtual void OnCollisionStay(const Contact&) {}
    virtual void OnCollisionExit(const Contact&) {}

protected:
    ~ContactReceiver() = default;
};

/// A volume that follows its object's pose and scale. It is part of the nearest `Body` at or above its object, and
/// without one it stands still for the simulation.
class Collider : public Component, public ColliderSetup {
public:
    using Setup = ColliderSetup;

    explicit Collider(ColliderSetup setup = {});
    ~Collider() override;

    /// The body that it belongs to, or null.
    Body* GetBody() const;
    Bounds WorldBounds() const;
    /// Whether it enters triggers although it has no body.
    virtual bool MovesItself() const { return false; }

private:
    friend class Detail::Simulation;

    void OnEnable() override;
    friend struct Detail::ColliderShape;

    std::unique_ptr<Detail::ColliderShape> _shape;
};

}  // namespace Engine
