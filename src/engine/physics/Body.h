#pragma once

#include <memory>

#include "engine/scene/SceneObject.h"

namespace Engine {

namespace Detail {
struct BodyState;
}

struct BodySetup {
    bool kinematic = false;  ///< Moved by its object, and pushes others; otherwise the simulation moves it.
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool gravity = true;
    glm::bvec3 lockedPosition;         ///< World axes that it can't move along.
    glm::bvec3 lockedRotation;         ///< World axes that it can't turn about.
    std::optional<Vec3> centreOfMass;  ///< In its object's space; without one, the middle of its colliders.
};

/// How a push acts.
enum class Push {
    Force,         ///< Through the next step.
    Acceleration,  ///< The same, whatever the mass.
    Impulse,       ///< At once.
    Velocity,      ///< At once, whatever the mass.
};

/// A rigid body made of the solid colliders at and below its object. Its fields may change at any time, and moving
/// its object moves it.
class Body final : public Component, public BodySetup {
public:
    using Setup = BodySetup;

    explicit Body(const BodySetup& setup = {});
    ~Body() override;

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Radians a second about each world axis.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);

    // A kinematic body ignores every push.
    void AddForce(Vec3 force, Push push = Push::Force);
    void AddForceAt(Vec3 force, Vec3 worldPoint, Push push = Push::Force);
    void AddTorque(Vec3 torque, Push push = Push::Force);
    /// Away from `centre`, fading to nothing at `radius` (0 never fades). `lift` makes it seem to come from lower down.
    void AddExplosion(float force, Vec3 centre, float radius, float lift = 0, Push push = Push::Force);

    /// For the engine's own physics code.
    Detail::BodyState& State() const { return *_state; }

private:
    std::unique_ptr<Detail::BodyState> _state;
};

}  // namespace Engine
