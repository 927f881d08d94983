#include "engine/physics/Joint.h"

#include "engine/physics/bullet/BodyState.h"
#include "engine/physics/bullet/Simulation.h"

namespace Engine {
namespace {

bool InWorld(const Body* body) { return body && body->IsRunning() && body->State().inWorld; }
bool Simulated(const Body* body) { return InWorld(body) && body->State().IsDynamic(); }

}  // namespace

Joint::Joint(const JointSetup& setup) : JointSetup(setup) { Detail::Simulation::Current().joints.Join(*this); }

Joint::~Joint() { Drop(); }

void Joint::Settle() {
    Body* own = Object().FindInParents<Body>();
    Body* other = connectedBody.Get();
    // A kinematic body holds a simulated one as a hook holds what hangs from it; two kinematic ones go their own ways.
    const bool wanted =
        IsRunning() && own != other && InWorld(own) && InWorld(other) && (Simulated(own) || Simulated(other));
    if (_constraint && (!wanted || _own.Get() != own || _other.Get() != other)) Drop();
    if (!wanted || _constraint) return;

    // The cone's axis is the object's up axis, which runs along a limb as the art kit builds it.
    const Quat frame = Object().Rotation() * FromEuler({0, 0, 90});
    const btTransform socket = Detail::ToBullet(frame, Object().ToWorld(anchor));
    btRigidBody& first = own->State().rigid;
    btRigidBody& second = other->State().rigid;
    _constraint = std::make_unique<btConeTwistConstraint>(first, second, first.getWorldTransform().inverse() * socket,
                                                          second.getWorldTransform().inverse() * socket);
    _constraint->setLimit(glm::radians(swing), glm::radians(swing), glm::radians(twist));
    Detail::Simulation::Current().GetWorld().addConstraint(_constraint.get(), true);
    _own = *own;
    _other = *other;
    // A body that leaves the world takes its half of the link with it, before Bullet lets go of it.
    own->State().Leaving.Add(this, [this] { Drop(); });
    other->State().Leaving.Add(this, [this] { Drop(); });
}

void Joint::Drop() {
    if (!_constraint) return;
    Detail::Simulation::Current().GetWorld().removeConstraint(_constraint.get());
    _constraint.reset();
    if (Body* own = _own.Get()) own->State().Leaving.RemoveAll(this);
    if (Body* other = _other.Get()) other->State().Leaving.RemoveAll(this);
    _own = {};
    _other = {};
}

}  // namespace Engine
