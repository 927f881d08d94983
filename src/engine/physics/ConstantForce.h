#pragma once

#include "engine/physics/Body.h"

namespace Engine {

struct ConstantForceSetup {
    Vec3 force;           ///< In the world's axes.
    Vec3 relativeForce;   ///< In the body's own.
    Vec3 torque;          ///< About the world's axes.
    Vec3 relativeTorque;  ///< About the body's own.
};

/// Pushes the body on its object through every physics step, for as long as it is enabled.
class ConstantForce final : public ComponentWith<ConstantForceSetup> {
public:
    using ComponentWith::ComponentWith;
    using ConstantForceSetup::force;
    using ConstantForceSetup::relativeForce;
    using ConstantForceSetup::relativeTorque;
    using ConstantForceSetup::torque;

private:
    void OnPhysicsStep() override;
};

}  // namespace Engine
