/*
 * Rolls swiped balls, scores them in holes and puts them back. `Force` wakes a ball's physics
 * through `AddForce`; a hole's trigger scores the ball, and that or the pool's trigger calls
 * `Deactivate`, which hides it and returns it to its start. There it stays kinematic and without
 * gravity until the next push.
 */
#include "minigames/set1/ball_race/Ball.h"

#include "engine/input/FingerSwipe.h"
#include "minigames/set1/ball_race/Tuning.h"

namespace BallRace {

void RaceBallPhysics::AddForce(float x, float y) {
    ConstantForce->SetEnabled(true);
    Rigidbody->gravity = true;
    Rigidbody->kinematic = false;
    Rigidbody->AddForce({_acceleration * x, 0, _acceleration * y});
}

void RaceBallPhysics::Reset() {
    ConstantForce->SetEnabled(false);
    Rigidbody->gravity = false;
    Rigidbody->kinematic = true;
    Rigidbody->SetVelocity({});
    Rigidbody->SetAngularVelocity({});
}

void RaceBallBehaviour::Force(Vec2 delta) {
    OnSwipe();
    const Vec2 swipe = delta * FingerSwipe::ScreenFactor();
    // Sideways the push is not limited, but forward it is kept from 0 to `MostForward`, so a
    // backward swipe adds no backward push.
    _ballPhysics.AddForce(swipe.x / Tuning::SwipeDivisor,
                          std::clamp(swipe.y / Tuning::SwipeDivisor, 0.0f, Tuning::MostForward));
    Tween::After(Object(), Tuning::RollSeconds, [this] { OnRoll(); });
}

void RaceBallBehaviour::ScaleUp() {
    Object().SetLocalScale(Vec3{0});
    Tween::Scale(Object(), _initialScale, Tuning::ScaleUpSeconds).Ease(Ease::OutBack);
}

void RaceBallBehaviour::Activate() {
    if (InPlay()) Reset();
    Object().SetActive(true);
}

void RaceBallBehaviour::Deactivate() {
    Object().SetActive(false);
    Reset();
}

void RaceBallBehaviour::Reset() {
    Object().SetPosition(_initialPosition);
    _ballPhysics.Reset();
}

void RaceBallBehaviour::OnTriggerEnter(Collider& other) {
    if (other.Object().GetLayer() != HoleLayer || !InPlay()) return;
    BallHole* hole = other.Object().Find<BallHole>();
    if (!hole) return;
    hole->Play();
    OnScore(hole->Color);
    Deactivate();
}

void RaceBallBehaviour::OnCollisionEnter(const Contact&) {
    const float speed = Length(_ballPhysics.Rigidbody->Velocity());
    // The strength runs from `SoftKnock / HardKnock` for the gentlest touch up to 1.
    VibrationManager::TransientVibration(std::clamp(speed, Tuning::SoftKnock, Tuning::HardKnock) / Tuning::HardKnock,
                                         1);
}

void PoolBehaviour::OnFirstFrame() {
    // Colliders and balls are paired by index, so both lists need the same order; extras in the
    // longer one get no pair.
    for (std::size_t i = 0; i < _colliders.size() && i < _raceBalls.size(); ++i) {
        _ballColliderPairs[_colliders[i].Get()] = _raceBalls[i];
    }
}

void PoolBehaviour::OnTriggerEnter(Collider& other) {
    if (!_layerMask.Has(other.Object().GetLayer())) return;
    // A collider that is not one of the balls has no ball to put back.
    const auto pair = _ballColliderPairs.find(&other);
    if (pair != _ballColliderPairs.end()) pair->second->Deactivate();
}

}  // namespace BallRace
