#pragma once

#include "minigames/common/Game.h"
#include "minigames/common/RestWatch.h"

namespace Rings {

struct RingSetup {
    Ref<Body> _body;
    /// The water's space in the world, less a ring's size: the middle of a ring never leaves it.
    Bounds _inside;
    /// Watches a counted ring settle round its peg, where it then stays.
    Ref<RestWatch> _rest;
};

/// One ring in the tank, pushed by the jets and counted once, by the first peg that it drops over; once it has
/// settled there it stays, as the rings stack up on the pegs. The tank is closed: a ring found outside the water is
/// put back at its edge.
class RingsController final : public ComponentWith<RingSetup> {
public:
    using ComponentWith::ComponentWith;

    void InitRing() { isChecked = false; }
    /// A peg has caught it: the first time, it settles and says so.
    void CheckStick();
    /// Through the next physics step, with a turn about the push's own direction.
    void ApplyForce(Vec3 force);

    /// Already counted: the jets leave it alone.
    bool isChecked = false;

    /// Once, when a peg first catches it.
    Event<> OnCheckStick;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
};

}  // namespace Rings
