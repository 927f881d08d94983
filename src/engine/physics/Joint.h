#pragma once

#include <memory>

#include "engine/physics/Body.h"

class btConeTwistConstraint;

namespace Engine {

struct JointSetup {
    Ref<Body> connectedBody;
    Vec3 anchor;       ///< In its object's space.
    float swing = 50;  ///< Degrees that the two may bend apart, either way.
    float twist = 25;  ///< Degrees that they may turn about the object's up axis.
};

/// Holds the body of its object to another at a point, as a ball in a socket that bends only so far: a ragdoll's
/// neck, shoulder or hip. It holds while either body is simulated: a kinematic one carries the other with it, as a
/// torso moved by a clip carries a dangling arm. While both are kinematic the two are free of each other, and the
/// joint takes the pose they have when it next holds as its rest. Joined bodies never collide.
class Joint final : public Component, public JointSetup {
public:
    using Setup = JointSetup;

    explicit Joint(const JointSetup& setup = {});
    ~Joint() override;

    bool IsHolding() const { return bool(_constraint); }

    /// For the engine's own physics code: makes or drops the link as the two bodies now stand.
    void Settle();

private:
    void Drop();

    std::unique_ptr<btConeTwistConstraint> _constraint;
    Ref<Body> _own;
    Ref<Body> _other;
};

}  // namespace Engine
