#pragma once

#include "minigames/common/Game.h"

struct TiltControllerSetup {
    /// The share of the way to the wanted tilt that it turns in a second; 0 turns it there at once.
    float _rate = 0;
    /// Degrees a second that it turns at most, however far it has to go, so that a sudden tilt does not fling what
    /// lies on it; 0 sets no limit.
    float _topSpeed = 0;
};

/// Tilts a kinematic board or track on its own object, as a hand would: it holds its object where it was made and
/// turns it, in each physics step, toward the wanted local angles, so that what lies on it is rolled, not thrown.
class TiltController final : public ComponentWith<TiltControllerSetup> {
public:
    using ComponentWith::ComponentWith;

    /// The local Euler angles, in degrees, to tilt to.
    void Aim(Vec3 degrees) { _wanted = FromEuler(degrees); }
    /// Back to the angles it was made with.
    void Level() { _wanted = _rest; }
    Vec3 Wanted() const { return ToEuler(_wanted); }
    Vec3 Rest() const { return ToEuler(_rest); }

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    Vec3 _home;
    Quat _rest;
    Quat _wanted;
};
