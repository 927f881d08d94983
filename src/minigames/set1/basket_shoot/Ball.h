#pragma once

#include "engine/physics/ConstantForce.h"
#include "minigames/common/Game.h"

namespace BasketShoot {

/// The parts of a ball that a shot sets going.
struct BallPhysics {
    float _zForce = 0;        ///< Forward, the same for every shot.
    float _acceleration = 1;  ///< Force for each unit of the swipe, across and up.
    Ref<Body> Rigidbody;
    Ref<Engine::Collider> Collider;
    Ref<Engine::ConstantForce> ConstantForce;  ///< Disabled until the shot.

    void AddForce(float x, float y);
};

struct BallSetup {
    BallPhysics Physics;
};

/// A ball that waits on its stand for one swipe, flies, and is put away six seconds later.
class BasketballBehaviour final : public ComponentWith<BallSetup> {
public:
    static constexpr float SwipeFactor = 2.25f;
    static constexpr float MostLift = 750;  ///< Of the vertical push, before the acceleration.

    using BallSetup::Physics;
    using ComponentWith::ComponentWith;

    /// The swipe's listener.
    void Force(Vec2 delta);
    void ScaleUp();
    void Initialize() { ScaleUp(); }

    /// A quarter of a second after the shot.
    Event<> OnShoot;
    /// At the shot.
    Event<> OnSwipe;

private:
    void OnCreate() override { _initialScale = Object().LocalScale(); }
    void OnPhysicsStep() override;

    Vec3 _initialScale{1};
};

}  // namespace BasketShoot
