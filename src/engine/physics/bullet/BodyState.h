#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/bullet/ColliderShape.h"

namespace Engine::Detail {

/// One rigid body in Bullet's world: a `Body`, or the stand-in of a lone solid collider.
struct BodyState {
    /// A solid collider, placed in the frame of the body's object.
    struct Part {
        Ref<Collider> collider;
        std::shared_ptr<Geometry> geometry;
        std::uint32_t version;  ///< Of the geometry, as weighed.
        btTransform place;
    };

    BodyState();
    ~BodyState();

    /// Takes over the object's pose, the setup and the `gathered` colliders.
    void Prepare(SceneObject& object, const BodySetup& setup, bool fixed = false);
    /// The same for a body that is pushed between steps.
    void PrepareNow(Body& body);
    void LeaveWorld();
    /// Moves a kinematic body that fraction of its way through this step.
    void Glide(float fraction);
    void ApplyDrag(const BodySetup& setup, float seconds);
    void WriteBack(SceneObject& object);

    bool IsDynamic() const { return inWorld && !rigid.isStaticOrKinematicObject(); }
    /// The collider behind a contact that Bullet gives this child index.
    Collider* PartAt(int index) const;

    btRigidBody rigid;
    std::vector<ColliderShape*> gathered;
    std::vector<Part> parts;
    bool inWorld = false;
    float innerRadius = 1;  ///< A step longer than this could take it through a thin wall.
    Vec3 velocityBefore;
    /// Raised before the body leaves the world, for whatever is jointed to it.
    Event<> Leaving;

private:
    enum class Change { None, Resized, Rebuilt };

    Change PartsChanged(const btTransform& frame) const;
    Layer LayerNow() const { return gathered.empty() ? Layer::Default : gathered[0]->collider.Object().GetLayer(); }
    void Rebuild(const btTransform& frame, const BodySetup& setup, Vec3 scale, int flags);
    /// Takes the parts' new sizes and places in the world as it is, for parts that were only resized.
    bool Reshape(const btTransform& frame, const BodySetup& setup, Vec3 scale);
    /// The parts as they are now, their centre of mass and the thinnest one.
    void Weigh(const btTransform& frame, const BodySetup& setup, Vec3 scale);
    /// Mass, inertia and the sweep that catches a fast body, for its shape placed there.
    void SetMass(btCollisionShape& shape, const btTransform& place);

    btEmptyShape _nothing;
    std::unique_ptr<btCompoundShape> _compound;
    btVector3 _centre{0, 0, 0};  ///< Of mass, in the object's frame.
    btTransform _glideFrom;
    btTransform _glideTo;
    float _mass = -1;
    int _flags = 0;
    /// Of the object of its first collider, which decides what it meets. Pairs that Bullet has made are not judged
    /// again, so a change takes the body out of the world and back.
    Layer _layer = Layer::Default;
    Vec3 _shownPosition;
    Quat _shownRotation;
};

}  // namespace Engine::Detail
