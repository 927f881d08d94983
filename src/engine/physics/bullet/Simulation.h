#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/Joint.h"
#include "engine/physics/bullet/ColliderShape.h"
#include "engine/physics/bullet/ContactBook.h"
#include "engine/scene/Roster.h"

namespace Engine::Detail {

/// How deep two shapes are in each other, and the way out for the first.
struct Overlap {
    Vec3 normal;
    float depth;
};

/// The launch's Bullet world, kept in step with the scene's bodies and colliders.
class Simulation {
public:
    Simulation();

    static Simulation& Current();

    void Step(float seconds);

    void Add(btRigidBody& rigid);
    void Remove(btRigidBody& rigid);
    /// Wakes whatever rests on or beside it.
    void WakeAround(btRigidBody& rigid);
    btDiscreteDynamicsWorld& GetWorld() { return _world; }

    std::optional<Overlap> Test(btCollisionObject& first, btCollisionObject& second);
    /// Whether the one of the two that came further this step met the other on its way.
    bool MetOnTheWay(const ColliderShape& first, const ColliderShape& second);
    /// Among the solid colliders that are not the collider's own object's or below it.
    std::optional<Overlap> DeepestOverlap(Collider& collider);

    std::uint64_t NextSerial() { return ++_serials; }

    Roster<Collider> colliders;
    Roster<Body> bodies;
    Roster<Joint> joints;
    bool bodiesChanged = false;  ///< One was added or ended since the last step.

private:
    struct Filter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    void TakeScene();
    int SubstepsFor(float seconds);
    void NoteCollisions();
    void NoteTriggers();

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
    Filter _filter;
    ContactBook _contacts;
    std::vector<ColliderShape*> _running;
    std::vector<Body*> _moving;
    std::uint64_t _serials = 0;
};

}  // namespace Engine::Detail
