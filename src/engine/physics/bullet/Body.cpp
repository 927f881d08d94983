/*
 * Carries velocities, forces and torques over to a Bullet rigid body. Each change passes through
 * Pushable, which refuses kinematic bodies and wakes the others. Forces are applied as impulses,
 * so they show at once in the velocity that is read back.
 */
#include "engine/physics/Body.h"

#include "engine/physics/bullet/BodyState.h"
#include "engine/physics/bullet/Simulation.h"

namespace Engine {
namespace {

using Detail::FromBullet;
using Detail::ToBullet;

/// The body brought up to date and awake, or null when it can't be pushed.
btRigidBody* Pushable(Body& body) {
    if (body.kinematic) return nullptr;
    Detail::BodyState& state = body.State();
    // A body that was kinematic until now is still so in Bullet, and the rebuild that frees it
    // clears its velocity. Doing that first keeps the push.
    if (!state.IsDynamic()) state.PrepareNow(body);
    state.rigid.activate();
    return &state.rigid;
}

/// A force acts for one step, so it is the impulse of that step.
float Span(Push push) { return push == Push::Force || push == Push::Acceleration ? Time::Step * Time::Scale() : 1; }
bool IgnoresMass(Push push) { return push == Push::Acceleration || push == Push::Velocity; }

}  // namespace

Body::Body(const BodySetup& setup) : BodySetup(setup), _state(std::make_unique<Detail::BodyState>()) {
    Detail::Simulation::Current().bodies.Join(*this);
    Detail::Simulation::Current().bodiesChanged = true;
}

Body::~Body() { Detail::Simulation::Current().bodiesChanged = true; }

// A kinematic body reports zero, even while it is being moved.
Vec3 Body::Velocity() const { return kinematic ? Vec3{} : FromBullet(_state->rigid.getLinearVelocity()); }
Vec3 Body::AngularVelocity() const { return kinematic ? Vec3{} : FromBullet(_state->rigid.getAngularVelocity()); }

void Body::SetVelocity(Vec3 velocity) {
    if (btRigidBody* rigid = Pushable(*this)) rigid->setLinearVelocity(ToBullet(velocity));
}

void Body::SetAngularVelocity(Vec3 velocity) {
    if (btRigidBody* rigid = Pushable(*this)) rigid->setAngularVelocity(ToBullet(velocity));
}

void Body::AddForce(Vec3 force, Push push) {
    btRigidBody* rigid = Pushable(*this);
    // Bullet divides an impulse by the mass, so multiplying by it first cancels the weight: an
    // acceleration of 10 over a step of 0.02 adds 0.2 to the speed of any body.
    if (rigid) rigid->applyCentralImpulse(ToBullet(force * Span(push) * (IgnoresMass(push) ? mass : 1)));
}

void Body::AddForceAt(Vec3 force, Vec3 worldPoint, Push push) {
    btRigidBody* rigid = Pushable(*this);
    if (!rigid) return;
    // Bullet wants the point as an offset from the centre of mass.
    rigid->applyImpulse(ToBullet(force * Span(push) * (IgnoresMass(push) ? mass : 1)),
                        ToBullet(worldPoint) - rigid->getCenterOfMassPosition());
}

void Body::AddTorque(Vec3 torque, Push push) {
    btRigidBody* rigid = Pushable(*this);
    if (!rigid) return;
    const btVector3 amount = ToBullet(torque * Span(push));
    IgnoresMass(push) ? rigid->setAngularVelocity(rigid->getAngularVelocity() + amount)
                      : rigid->applyTorqueImpulse(amount);
}

void Body::AddExplosion(float force, Vec3 centre, float radius, float lift, Push push) {
    const Vec3 away = Object().Position() - centre;
    // Fades evenly with distance: 1 away in a radius of 4 leaves 0.75. A radius of zero pushes at
    // full strength everywhere.
    const float strength = radius > 0 ? 1 - Clamp01(Length(away) / radius) : 1;
    // The lift bends the direction and leaves the strength alone.
    const Vec3 direction = Normalized(away + Axis::Up * lift);
    if (strength > 0) AddForce((direction == Vec3{} ? Axis::Up : direction) * force * strength, push);
}

}  // namespace Engine
