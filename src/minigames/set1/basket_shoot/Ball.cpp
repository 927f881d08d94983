#include "minigames/set1/basket_shoot/Ball.h"

namespace BasketShoot {
namespace {

constexpr float NextBallSeconds = 0.25f;
constexpr float PutAwaySeconds = 6;
constexpr float ScaleUpSeconds = 0.2f;
/// Radians a second. A thrown ball spins, but no faster than this, so that it still bounces off the rim as a ball.
constexpr float MostSpin = 7;

}  // namespace

void BallPhysics::AddForce(float x, float y) {
    ConstantForce->SetEnabled(true);
    Rigidbody->kinematic = false;
    Rigidbody->gravity = true;
    Rigidbody->AddForce({_acceleration * x, _acceleration * y, _zForce});
    const float side = Chance().Below(2) == 0 ? 1.0f : -1.0f;
    Rigidbody->AddTorque({-2 * std::abs(_zForce), 0, side * _zForce});
}

void BasketballBehaviour::Force(Vec2 delta) {
    OnSwipe();
    Physics.AddForce(SwipeFactor * delta.x, std::clamp(SwipeFactor * delta.y, 0.0f, MostLift));
    Tween::After(Object(), NextBallSeconds, [this] { OnShoot(); });
    Tween::After(Object(), PutAwaySeconds, [this] { Object().SetActive(false); });
}

void BasketballBehaviour::ScaleUp() {
    Object().SetLocalScale(Vec3{0});
    Tween::Scale(Object(), _initialScale, ScaleUpSeconds).Ease(Ease::OutBack);
}

void BasketballBehaviour::OnPhysicsStep() {
    const Vec3 spin = Physics.Rigidbody->AngularVelocity();
    if (Length(spin) > MostSpin) Physics.Rigidbody->SetAngularVelocity(Normalized(spin) * MostSpin);
}

}  // namespace BasketShoot
