/*
 * Keeps a Bullet rigid body in line with a scene object and its gathered colliders. Prepare
 * compares them with what was last weighed and does nothing, resizes in place or rebuilds, and
 * WriteBack takes the resulting pose to the object. Bullet places a body by its centre of mass, so
 * poses are shifted by `_centre` on the way in and back on the way out. The pose last shared with
 * the object is remembered, so that a move made from outside can be told from the simulation's
 * own.
 */
#include "engine/physics/bullet/BodyState.h"

#include "engine/physics/Physics.h"
#include "engine/physics/bullet/Simulation.h"

namespace Engine::Detail {
namespace {

constexpr float SamePlace = 1e-3f;

// A quaternion and its negative are the same turn, hence the absolute value. The limit comes to
// about half a degree.
bool Differ(const btTransform& a, const btTransform& b) {
    return a.getOrigin().distance(b.getOrigin()) > SamePlace ||
           std::abs(a.getRotation().dot(b.getRotation())) < 0.99999f;
}

btVector3 Free(glm::bvec3 locked) { return ToBullet(Vec3{glm::not_(locked)}); }

}  // namespace

BodyState::BodyState() : rigid(1, nullptr, nullptr, {1, 1, 1}) {
    rigid.setUserPointer(this);
    // Otherwise adding the body to the world would replace its own gravity with the world's.
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    rigid.setSleepingThresholds(0.03f, 0.05f);
}

BodyState::~BodyState() { LeaveWorld(); }

void BodyState::LeaveWorld() {
    // The flag falls first, so a second call does nothing. Listeners are then told while the rigid
    // body is still in the world.
    if (!std::exchange(inWorld, false)) return;
    Leaving();
    Simulation::Current().Remove(rigid);
}

// Compares by index, so the gathered colliders must come in a steady order. After a resized part
// the loop goes on, because a later one may still call for a rebuild. A resized part's place is
// not compared, as Reshape takes the new places anyway.
BodyState::Change BodyState::PartsChanged(const btTransform& frame) const {
    if (gathered.size() != parts.size()) return Change::Rebuilt;
    Change change = Change::None;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const ColliderShape& now = *gathered[i];
        if (now.geometry != parts[i].geometry) return Change::Rebuilt;
        if (now.geometry->version != parts[i].version)
            change = Change::Resized;
        else if (Differ(frame.inverseTimes(now.probe.getWorldTransform()), parts[i].place))
            return Change::Rebuilt;
    }
    return change;
}

void BodyState::Prepare(SceneObject& object, const BodySetup& setup, bool fixed) {
    const btTransform frame = ToBullet(object.Rotation(), object.Position());
    const int flags = fixed             ? btCollisionObject::CF_STATIC_OBJECT
                      : setup.kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT
                                        : 0;
    const Change change = !inWorld || flags != _flags || setup.mass != _mass || LayerNow() != _layer
                              ? Change::Rebuilt
                              : PartsChanged(frame);
    const bool rebuilt = change != Change::None;
    // Reshape may decline, and the rebuild then takes over.
    if (change == Change::Rebuilt || (rebuilt && !Reshape(frame, setup, object.WorldScale())))
        Rebuild(frame, setup, object.WorldScale(), flags);

    // Tighter than Differ, at about a tenth of a degree, so that slow motion still counts.
    const bool moved = Distance(object.Position(), _shownPosition) > 1e-5f ||
                       std::abs(glm::dot(object.Rotation(), _shownRotation)) < 0.9999995f;
    // A body that was just rebuilt or reshaped already stands at its target, so its glide covers
    // no distance.
    _glideFrom = rigid.getWorldTransform();
    _glideTo = frame * btTransform{btQuaternion::getIdentity(), _centre};
    if (moved) {
        _shownPosition = object.Position();
        _shownRotation = object.Rotation();
        // Others jump to the new pose; a kinematic body is left for Glide to carry there.
        if (!setup.kinematic) rigid.setCenterOfMassTransform(_glideTo);
        if (fixed) Simulation::Current().WakeAround(rigid);
        rigid.activate();
    }
    // A kinematic body that rests must not keep awake what lies on it.
    if (setup.kinematic) rigid.forceActivationState(moved || rebuilt ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    // Bullet does not refresh the speed of a sleeping kinematic body, so the last one would stay
    // and drag along what touches it.
    if (setup.kinematic && !moved) {
        rigid.setLinearVelocity({0, 0, 0});
        rigid.setAngularVelocity({0, 0, 0});
    }
    // What follows concerns dynamic bodies alone.
    if (flags != 0) return;

    rigid.setLinearFactor(Free(setup.lockedPosition));
    rigid.setAngularFactor(Free(setup.lockedRotation));
    // The factors hold back new impulses, not speed already gained, so an axis locked in motion
    // must be stopped here.
    rigid.setLinearVelocity(rigid.getLinearVelocity() * rigid.getLinearFactor());
    rigid.setAngularVelocity(rigid.getAngularVelocity() * rigid.getAngularFactor());
    const btVector3 gravity = ToBullet(setup.gravity ? Physics::Gravity : Vec3{});
    // A sleeper would not notice that its gravity has changed.
    if (gravity != rigid.getGravity()) rigid.activate();
    rigid.setGravity(gravity);
}

void BodyState::PrepareNow(Body& body) {
    gathered.clear();
    for (const auto& collider : body.Object().FindAllInChildren<Collider>()) {
        // Colliders under a nested body belong to that one.
        if (!collider->IsEnabled() || collider->trigger || collider->GetBody() != &body) continue;
        gathered.push_back(&ColliderShape::Of(*collider));
        gathered.back()->Follow();
    }
    // PartsChanged pairs by index and the first collider gives the layer, so another order would
    // cause needless rebuilds.
    std::ranges::sort(gathered, {}, &ColliderShape::serial);
    Prepare(body.Object(), body);
}

void BodyState::Weigh(const btTransform& frame, const BodySetup& setup, Vec3 scale) {
    parts.resize(gathered.size());
    btVector3 moment{0, 0, 0};
    float volume = 0;
    innerRadius = 1e9f;
    for (std::size_t i = 0; i < gathered.size(); ++i) {
        const ColliderShape& shape = *gathered[i];
        const Vec3 size = shape.geometry->size;
        parts[i] = {shape.collider, shape.geometry, shape.geometry->version,
                    frame.inverseTimes(shape.probe.getWorldTransform())};
        // Parts weigh by the product of their sizes, whatever their shape: products of 1 and 3 at
        // x = 0 and 4 put the centre at 3.
        moment += parts[i].place.getOrigin() * (size.x * size.y * size.z);
        volume += size.x * size.y * size.z;
        innerRadius = std::min({innerRadius, size.x / 2, size.y / 2, size.z / 2});
    }
    // A centre that was set wins over the computed one. Without any volume the moment is zero,
    // which is the object's origin.
    _centre = setup.centreOfMass ? ToBullet(*setup.centreOfMass * scale) : volume > 0 ? moment / volume : moment;
}

void BodyState::SetMass(btCollisionShape& shape, const btTransform& place) {
    // Bullet takes zero mass for an immovable body, so a dynamic one keeps at least a trace.
    const float mass = _flags == 0 ? std::max(_mass, 1e-4f) : 0;
    btVector3 inertia{mass, mass, mass};
    if (mass > 0 && !parts.empty()) shape.calculateLocalInertia(mass, inertia);
    rigid.setMassProps(mass, inertia);
    // After the mass, which would call a body of none static.
    rigid.setCollisionFlags(_flags | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    rigid.setWorldTransform(place);
    // Bullet reads a kinematic body's speed from the gap between these two transforms, so a jump
    // must leave none.
    rigid.setInterpolationWorldTransform(place);
    rigid.updateInertiaTensor();
    // With an inner radius of 0.1, a step longer than 0.105 is swept with a ball of 0.05. Zero
    // turns the sweep off for a body without parts.
    rigid.setCcdMotionThreshold(parts.empty() ? 0 : innerRadius * 1.05f);
    rigid.setCcdSweptSphereRadius(innerRadius * 0.5f);
    if (_flags != 0) {
        rigid.setLinearVelocity({0, 0, 0});
        rigid.setAngularVelocity({0, 0, 0});
    }
    rigid.forceActivationState(ACTIVE_TAG);
    rigid.setDeactivationTime(0);
}

void BodyState::Rebuild(const btTransform& frame, const BodySetup& setup, Vec3 scale, int flags) {
    // Read before the flags are replaced: a dynamic body keeps its speed through a rebuild, and
    // one that becomes dynamic starts from rest.
    const bool wasDynamic = _flags == 0;
    if (inWorld) Simulation::Current().Remove(rigid);
    _flags = flags;
    _mass = setup.mass;
    _layer = LayerNow();

    parts.clear();
    Weigh(frame, setup, scale);

    const btTransform fromCentre{btQuaternion::getIdentity(), -_centre};
    btCollisionShape* shape = parts.empty() ? &_nothing : parts[0].geometry->shape;
    _compound.reset();
    // A lone part centred on the mass lends its shape directly. Otherwise a compound shifts the
    // parts so that its origin is the centre of mass.
    if (parts.size() > 1 || (!parts.empty() && Differ(fromCentre * parts[0].place, btTransform::getIdentity()))) {
        _compound = std::make_unique<btCompoundShape>(parts.size() > 8);
        for (const Part& part : parts) _compound->addChildShape(fromCentre * part.place, part.geometry->shape);
        shape = _compound.get();
    }

    rigid.setCollisionShape(shape);
    SetMass(*shape, frame * fromCentre.inverse());
    if (!wasDynamic) {
        rigid.setLinearVelocity({0, 0, 0});
        rigid.setAngularVelocity({0, 0, 0});
    }
    Simulation::Current().Add(rigid);
    inWorld = true;
}

bool BodyState::Reshape(const btTransform& frame, const BodySetup& setup, Vec3 scale) {
    Weigh(frame, setup, scale);
    const btTransform fromCentre{btQuaternion::getIdentity(), -_centre};
    // A lone part that comes to lie off the centre needs a compound around it, and that is a new shape.
    if (!_compound && Differ(fromCentre * parts[0].place, btTransform::getIdentity())) return false;
    if (_compound) {
        // The compound's bounds are recalculated once, with the last child.
        for (std::size_t i = 0; i < parts.size(); ++i)
            _compound->updateChildTransform(int(i), fromCentre * parts[i].place, i + 1 == parts.size());
    }

    SetMass(*rigid.getCollisionShape(), frame * fromCentre.inverse());
    Simulation::Current().GetWorld().updateSingleAabb(&rigid);
    Simulation::Current().WakeAround(rigid);
    return true;
}

// Works from the two fixed ends and not from the present pose, so repeated calls gather no error
// and a fraction of 1 lands on the target.
void BodyState::Glide(float fraction) {
    rigid.setWorldTransform(btTransform{_glideFrom.getRotation().slerp(_glideTo.getRotation(), fraction),
                                        _glideFrom.getOrigin().lerp(_glideTo.getOrigin(), fraction)});
}

void BodyState::ApplyDrag(const BodySetup& setup, float seconds) {
    // Drag of 2 over 0.02 seconds keeps 0.96 of the speed; drag of 60 would give -0.2, and the
    // floor stops the body instead of reversing it.
    rigid.setLinearVelocity(rigid.getLinearVelocity() * std::max(1 - setup.drag * seconds, 0.0f));
    rigid.setAngularVelocity(rigid.getAngularVelocity() * std::max(1 - setup.angularDrag * seconds, 0.0f));
}

void BodyState::WriteBack(SceneObject& object) {
    const btTransform& pose = rigid.getWorldTransform();
    // A sleeper stays put even when its parent has moved, so it is placed again only if that happened.
    if (!rigid.isActive() && object.Position() == _shownPosition) return;
    object.SetRotation(FromBullet(pose.getRotation()));
    object.SetPosition(FromBullet(pose(-_centre)));
    // Read back from the object, so that rounding on the way through its parents is not later
    // taken for a move.
    _shownPosition = object.Position();
    _shownRotation = object.Rotation();
}

Collider* BodyState::PartAt(int index) const {
    if (parts.empty()) return nullptr;
    // Without a compound the index may be a mesh triangle or -1, so it falls back to the first
    // part.
    return parts[_compound && index >= 0 && std::size_t(index) < parts.size() ? std::size_t(index) : 0].collider.Get();
}

}  // namespace Engine::Detail
