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
    bool PartsChanged(const btTransform& frame) const;
    void Rebuild(const btTransform& frame, const BodySetup& setup, Vec3 scale, int flags);

    btEmptyShape _nothing;
    std::unique_ptr<btCompoundShape> _compound;
    btVector3 _centre{0, 0, 0};  ///< Of mass, in the object's frame.
    btTransform _glideFrom;
    btTransform _glideTo;
    float _mass = -1;
    int _flags = 0;
    Vec3 _shownPosition;
    Quat _shownRotation;
};

}  // namespace Engine::Detail
