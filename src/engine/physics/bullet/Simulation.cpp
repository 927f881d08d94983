/*
 * Runs the Bullet world one step at a time and keeps it in line with the scene. A step first takes
 * in colliders and bodies, settles the joints, and then simulates in substeps, noting collisions
 * after each. Moved bodies are written back to their objects before triggers are tested, and the
 * contact calls come last. Triggers and overlap tests use the colliders' own probes, while
 * collisions come from the world's manifolds.
 */
#include "engine/physics/bullet/Simulation.h"

#include "engine/physics/Physics.h"
#include "engine/physics/bullet/BodyState.h"

namespace Engine::Detail {
namespace {

constexpr int MostSubsteps = 8;
/// A gap that still counts as touching, so that a resting contact does not flicker.
constexpr float TouchingGap = 0.01f;
/// Of a collider's smallest size: a collider that comes further than this in a step is looked at all along its way
/// for the triggers that it passed through, as a fast shot passes through a small target between two steps.
constexpr float SweptShare = 0.25f;

// Zero for a collider with no earlier place, which therefore never counts as swept.
float Travel(const ColliderShape& shape) {
    return shape.stepped ? (shape.probe.getWorldTransform().getOrigin() - shape.stepped->getOrigin()).length() : 0;
}

bool Sweeps(const ColliderShape& shape) {
    const Vec3 size = shape.geometry->size;
    // Bullet can cast only convex shapes along a path, so a mesh is never swept. A shape whose
    // smallest side is 0.4 is swept once it has moved more than 0.1.
    return shape.geometry->shape->isConvex() && Travel(shape) > SweptShare * std::min({size.x, size.y, size.z});
}

// Counts on the user pointer being a `BodyState`, so it is for objects in the world, not for the
// colliders' probes.
BodyState& StateOf(const btCollisionObject* object) { return *static_cast<BodyState*>(object->getUserPointer()); }

// Bullet keeps one friction and bounce per body, but a body's parts may differ, so the values are
// taken from the two parts that touch. Friction is averaged, 0.2 and 0.6 giving 0.4, and the
// higher bounce wins.
bool MixSurfaces(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int firstIndex,
                 const btCollisionObjectWrapper* second, int, int secondIndex) {
    const auto colliderOf = [](const btCollisionObjectWrapper* side, int index) {
        return StateOf(side->getCollisionObject()).PartAt(index);
    };
    const Collider* a = colliderOf(first, firstIndex);
    const Collider* b = colliderOf(second, secondIndex);
    if (!a || !b) return false;
    point.m_combinedFriction = (a->friction + b->friction) / 2;
    point.m_combinedRestitution = std::max(a->bounce, b->bounce);
    return true;
}

// These are starting sizes, not limits: Bullet allocates further manifolds and algorithms one by
// one when a pool runs out.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

int DepthOf(const SceneObject& object) { return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0; }

}  // namespace

Simulation::Simulation() : _configuration(SmallPools()) {
    gContactAddedCallback = MixSurfaces;
    _world.getPairCache()->setOverlapFilterCallback(&_filter);
    // Bullet now refreshes the boxes of active bodies only, so whoever moves a static one must
    // update its box, as `TakeScene` does for fixtures.
    _world.setForceUpdateAllAabbs(false);
    // Slower impacts do not bounce, which lets a body come to rest instead of trembling on the
    // ground.
    _world.getSolverInfo().m_restitutionVelocityThreshold = 0.8f;
}

Simulation& Simulation::Current() {
    static Static<Simulation> simulation;
    return *simulation;
}

bool Simulation::Filter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto* first = static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto* second = static_cast<const btCollisionObject*>(b->m_clientObject);
    // Neither of the two can be pushed, so contacts between them would change nothing.
    if (first->isStaticOrKinematicObject() && second->isStaticOrKinematicObject()) return false;
    const Collider* one = StateOf(first).PartAt(0);
    const Collider* other = StateOf(second).PartAt(0);
    return one && other && ColliderShape::Of(*one).Meets(ColliderShape::Of(*other));
}

void Simulation::Add(btRigidBody& rigid) {
    _world.addRigidBody(&rigid);
    // Needs the broadphase handle that adding the body creates, so it comes second here, while
    // `Remove` wakes the neighbours before the handle is gone.
    WakeAround(rigid);
}

void Simulation::Remove(btRigidBody& rigid) {
    WakeAround(rigid);
    _world.removeRigidBody(&rigid);
}

// Sleeping bodies do not notice a change around them: without this, a crate would hang in the air
// after the floor below it was removed. The search uses the box stored in the broadphase, so that
// must be current, and the body must be in the world.
void Simulation::WakeAround(btRigidBody& rigid) {
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            static_cast<btCollisionObject*>(proxy->m_clientObject)->activate();
            return true;
        }
    } waker;
    const btBroadphaseProxy* proxy = rigid.getBroadphaseHandle();
    _broadphase.aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, waker);
}

void Simulation::Step(float seconds) {
    TakeScene();
    // Joints link only bodies that are in the world, so they wait until the scene has been taken
    // in.
    joints.ForEach([](Joint& joint) { joint.Settle(); });
    const int substeps = SubstepsFor(seconds);
    for (int i = 1; i <= substeps; ++i) {
        for (Body* body : _moving) {
            // A kinematic body is led to its goal in equal shares, with four substeps at 0.25,
            // 0.5, 0.75 and 1.
            BodyState& state = body->State();
            body->kinematic ? state.Glide(float(i) / float(substeps))
                            : state.ApplyDrag(*body, seconds / float(substeps));
            // Kept from before the solver runs, because afterwards the impact has already changed
            // the speed that the contact should report.
            state.velocityBefore = FromBullet(state.rigid.getLinearVelocity());
        }
        // With 0 as the most substeps, Bullet advances by exactly the time given, without saving
        // up a remainder or interpolating.
        _world.stepSimulation(seconds / float(substeps), 0);
        // Noted after each substep, or a touch that begins and ends within the step would be lost.
        NoteCollisions();
    }

    // Parents first, or placing one would carry along a body below it that was already placed.
    std::erase_if(_moving, [](const Body* body) { return body->kinematic; });
    std::ranges::sort(_moving, {}, [](const Body* body) { return DepthOf(body->Object()); });
    for (Body* body : _moving) body->State().WriteBack(body->Object());
    NoteTriggers();
    // Receivers may change the scene, so they are called when nothing in this step has to read it
    // any more.
    _contacts.Report();
}

void Simulation::TakeScene() {
    // Emptied before the colliders are visited, as they fill these lists again and `Prepare` comes
    // after them.
    bodies.ForEach([](Body& body) { body.State().gathered.clear(); });
    _running.clear();
    colliders.ForEach([this](Collider& collider) {
        ColliderShape& shape = ColliderShape::Of(collider);
        if (!collider.IsRunning()) {
            shape.stepped.reset();
            return shape.fixture.reset();
        }
        _running.push_back(&shape);
        shape.Follow();
        // Being given a new parent counts as a move, so only then can its body be another.
        const std::uint32_t version = collider.Object().PoseVersion();
        // The exchange stores the new version even when `bodiesChanged` alone would settle the
        // question.
        const bool moved = std::exchange(shape.steppedVersion, version) != version || bodiesChanged;
        if (moved) shape.body = collider.GetBody();

        if (collider.trigger || shape.body) shape.fixture.reset();
        if (collider.trigger) return;
        if (shape.body) return shape.body->State().gathered.push_back(&shape);
        // A fixture stays as it is while its pose and geometry do. The version is compared as
        // well, since a resize in place leaves the pointer equal.
        if (shape.fixture && !moved && shape.fixture->parts[0].geometry == shape.geometry &&
            shape.fixture->parts[0].version == shape.geometry->version)
            return;
        if (!shape.fixture) shape.fixture = std::make_unique<BodyState>();
        shape.fixture->gathered.assign(1, &shape);
        shape.fixture->Prepare(collider.Object(), {}, true);
        _world.updateSingleAabb(&shape.fixture->rigid);
        WakeAround(shape.fixture->rigid);
    });
    bodiesChanged = false;

    _moving.clear();
    bodies.ForEach([this](Body& body) {
        if (!body.IsRunning()) return body.State().LeaveWorld();
        body.State().Prepare(body.Object(), body);
        _moving.push_back(&body);
    });
}

int Simulation::SubstepsFor(float seconds) {
    float most = 0;
    for (const Body* body : _moving) {
        const BodyState& state = body->State();
        if (body->kinematic) continue;
        // Aims at moving no body further than its inner radius in one substep. At a speed of 30, a
        // step of 0.02 and a radius of 0.2, that makes 3 substeps.
        most = std::max({most, 1.0f, state.rigid.getLinearVelocity().length() * seconds / state.innerRadius});
    }
    // The cap is applied before the conversion, so a huge quotient cannot overflow the int. With
    // only kinematic bodies, or none, one substep remains.
    return std::max(int(std::ceil(std::min(most, float{MostSubsteps}))), 1);
}

void Simulation::NoteCollisions() {
    for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(i);
        const BodyState& first = StateOf(manifold.getBody0());
        const BodyState& second = StateOf(manifold.getBody1());
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // Bullet keeps points across a small gap, so a point counts if it is near enough or
            // has actually pushed.
            if (point.getDistance() > TouchingGap && point.getAppliedImpulse() <= 0) continue;
            // The first body is the contact's own side: Bullet's normal on B points towards it,
            // and the velocity is the other's less its own.
            _contacts.NoteCollision({second.PartAt(point.m_index1), first.PartAt(point.m_index0),
                                     FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB),
                                     second.velocityBefore - first.velocityBefore});
            break;
        }
    }
}

// Works in three passes: bounds, pairs, places. The new places are stored only after all pairs are
// tested, because the sweeps still start from the old ones.
void Simulation::NoteTriggers() {
    for (ColliderShape* shape : _running) {
        shape->Follow();
        shape->swept = shape->bounds;
        if (!Sweeps(*shape)) continue;
        btVector3 min, max;
        shape->geometry->shape->getAabb(*shape->stepped, min, max);
        shape->swept = {glm::min(shape->bounds.min, FromBullet(min)), glm::max(shape->bounds.max, FromBullet(max))};
    }
    const auto moves = [](const ColliderShape* shape) { return shape->body || shape->collider.MovesItself(); };
    for (ColliderShape* trigger : _running) {
        if (!trigger->collider.trigger) continue;
        for (ColliderShape* other : _running) {
            if (!trigger->swept.Overlaps(other->swept)) continue;
            // Two triggers are noted once, from the side with the lower serial: of 4 and 9, when 4
            // is the trigger. This also keeps a trigger from meeting itself.
            if (other->collider.trigger && other->serial <= trigger->serial) continue;
            if ((!moves(trigger) && !moves(other)) || (trigger->body && trigger->body == other->body)) continue;
            if (!trigger->Meets(*other)) continue;
            // Swept bounds may overlap only somewhere along the way, so the test at the present
            // place is made only if the present bounds overlap too.
            if ((trigger->bounds.Overlaps(other->bounds) && Test(trigger->probe, other->probe)) ||
                MetOnTheWay(*trigger, *other))
                _contacts.NoteTrigger(trigger->collider, other->collider);
        }
    }
    for (ColliderShape* shape : _running) shape->stepped = shape->probe.getWorldTransform();
}

bool Simulation::MetOnTheWay(const ColliderShape& first, const ColliderShape& second) {
    // Only the one that travelled further is swept; the other is taken to stand where it is now.
    // `Sweeps` then makes sure that the mover has an earlier place and a convex shape, which the
    // cast below relies on.
    const bool firstCame = Travel(first) >= Travel(second);
    const ColliderShape& mover = firstCame ? first : second;
    const ColliderShape& still = firstCame ? second : first;
    if (!Sweeps(mover)) return false;
    const btTransform& to = mover.probe.getWorldTransform();
    btCollisionWorld::ClosestConvexResultCallback met(mover.stepped->getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(static_cast<const btConvexShape*>(mover.geometry->shape), *mover.stepped, to,
                                        const_cast<btCollisionObject*>(&still.probe), still.geometry->shape,
                                        still.probe.getWorldTransform(), met, 0);
    return met.hasHit();
}

std::optional<Overlap> Simulation::Test(btCollisionObject& first, btCollisionObject& second) {
    struct Deepest : btCollisionWorld::ContactResultCallback {
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            // Bullet's distance is negative inside, so 0.3 deep arrives as -0.3. An exact touch
            // counts as an overlap of depth 0.
            if (point.getDistance() > 0 || (overlap && -point.getDistance() <= overlap->depth)) return 0;
            // Bullet may hand over the two objects in either order; the sign makes the normal
            // point from the second towards the first.
            const float side = a->getCollisionObject() == first ? 1 : -1;
            overlap = {FromBullet(point.m_normalWorldOnB) * side, -point.getDistance()};
            return 0;
        }
        const btCollisionObject* first = nullptr;
        std::optional<Overlap> overlap;
    } deepest;
    deepest.first = &first;
    _world.contactPairTest(&first, &second, deepest);
    return deepest.overlap;
}

// May be asked between steps, so each shape follows its object before its bounds are read.
// Triggers and colliders within the collider's own object are passed over, and the result is empty
// if nothing overlaps.
std::optional<Overlap> Simulation::DeepestOverlap(Collider& collider) {
    ColliderShape& own = ColliderShape::Of(collider);
    own.Follow();
    std::optional<Overlap> deepest;
    colliders.ForEachRunning([&](Collider& other) {
        if (other.trigger) return;
        ColliderShape& shape = ColliderShape::Of(other);
        shape.Follow();
        if (!own.bounds.Overlaps(shape.bounds) || !own.Meets(shape) || other.Object().IsWithin(collider.Object()))
            return;
        const auto overlap = Test(own.probe, shape.probe);
        if (overlap && (!deepest || overlap->depth > deepest->depth)) deepest = overlap;
    });
    return deepest;
}

}  // namespace Engine::Detail

void Engine::Physics::Control::Step(float seconds) { Detail::Simulation::Current().Step(seconds); }
