#pragma once

#include <limits>
#include <optional>

#include "engine/physics/ConstantForce.h"
#include "minigames/common/Game.h"

/// The parts of a body that a throw sets going.
struct ThrowPhysics {
    float _zForce = 0;        ///< Forward, the same for every throw.
    float _acceleration = 1;  ///< Force for each unit of the gesture, across and up.
    Ref<Body> Rigidbody;
    Ref<Engine::Collider> Collider;
    Ref<Engine::ConstantForce> ConstantForce;  ///< Optional: switched on at the throw.

    /// Lets the body fall and pushes it by (x, y) times the acceleration and `_zForce` forward, with a tumble
    /// forward and a spin one way or the other about the forward axis.
    void AddForce(float x, float y);
};

struct ThrownBodySetup {
    ThrowPhysics Physics;
    float _gestureFactor = 1;  ///< Of the gesture's screen pixels.
    /// Of the upward push, after the factor; a gesture that goes down gives none.
    float _mostLift = std::numeric_limits<float>::infinity();
    float _mostSpin = std::numeric_limits<float>::infinity();  ///< Radians a second.
    float _shootSeconds = 0;                                   ///< From the throw to `OnShoot`.
    std::optional<float> _putAwaySeconds;  ///< From the throw to its switching off; with none it stays.
    float _scaleUpSeconds = 0.2f;          ///< Of its growing in.
};

/// A body that one gesture throws: it flies off with a push and a spin, says so, and is put away a while later. A
/// body thrown again keeps only the latest put-away.
class ThrownBody : public ComponentWith<ThrownBodySetup> {
public:
    using ComponentWith::ComponentWith;
    using ThrownBodySetup::Physics;

    /// The throw, by the gesture's travel on the screen: the gesture's listener.
    void Force(Vec2 delta);
    /// The throw at a velocity, metres a second, with no spin: for a throw aimed at a point.
    void Launch(Vec3 velocity);
    /// Drops the pending put-away: the body is taken in hand again.
    void CancelPutAway() { _putAway.Cancel(); }
    /// Grows from nothing to its own size.
    void ScaleUp();
    void Initialize() { ScaleUp(); }

    /// `_shootSeconds` after the throw.
    Event<> OnShoot;
    /// At the throw.
    Event<> OnSwipe;

private:
    void OnCreate() override { _initialScale = Object().LocalScale(); }
    void OnPhysicsStep() override;
    /// What every throw does once the body flies: it says so, and is put away later.
    void Thrown();

    Vec3 _initialScale{1};
    Tween _putAway;
};
