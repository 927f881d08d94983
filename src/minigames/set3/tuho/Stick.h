#pragma once

#include "minigames/set3/tuho/Holes.h"

namespace Tuho {

struct StickSetup {
    Ref<Body> _rigidbody;  ///< Kinematic until the throw.
    Ref<Collider> _collider;
};

/// One stick of the quiver: held until it is thrown, then flying point first until it meets something, and able to
/// score once.
class Stick final : public ComponentWith<StickSetup>, public ContactReceiver {
public:
    using ComponentWith::ComponentWith;

    /// Lets it go with one push, in newtons through one physics step.
    void Throw(Vec3 force);
    /// Frozen for good where it is: it no longer moves or meets anything.
    void DeActivate();

    bool Thrown() const { return _thrown; }
    /// In flight, or rolling, and still able to score.
    bool IsActivated() const { return _isActivated; }
    /// Metres a second; a frozen stick has none.
    float Speed() const;

    /// Into a hole, once a stick.
    Event<HoleTrigger&> HitHole;
    /// Onto the ground, where it now lies.
    Event<> HitGround;

private:
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Contact& contact) override;

    bool _isActivated = false;
    bool _thrown = false;
    bool _flying = false;  ///< Thrown and yet to touch anything: it points the way it goes.
    bool _frozen = false;
};

}  // namespace Tuho
