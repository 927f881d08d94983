/*
 * Each physics step sums the world force with the relative one turned by the object's rotation,
 * likewise the torques, and skips zero sums, since a push wakes the body.
 */
#include "engine/physics/ConstantForce.h"

namespace Engine {

void ConstantForce::OnPhysicsStep() {
    Body* body = Object().Find<Body>();
    if (!body || !body->IsRunning()) return;
    const Quat turn = Object().Rotation();
    const Vec3 push = force + turn * relativeForce;
    const Vec3 twist = torque + turn * relativeTorque;
    if (push != Vec3{}) body->AddForce(push);
    if (twist != Vec3{}) body->AddTorque(twist);
}

}  // namespace Engine
