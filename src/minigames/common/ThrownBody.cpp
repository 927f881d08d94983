/*
 * Sends a body off by a push or at a set velocity; both ways raise `OnSwipe` first, free the body,
 * then share the timers in `Thrown`. Each physics step afterwards caps the spin.
 */
#include "minigames/common/ThrownBody.h"

void ThrowPhysics::AddForce(float x, float y) {
    if (ConstantForce) ConstantForce->SetEnabled(true);
    Rigidbody->kinematic = false;
    Rigidbody->gravity = true;
    Rigidbody->AddForce({_acceleration * x, _acceleration * y, _zForce});
    const float side = Chance().Below(2) == 0 ? 1.0f : -1.0f;
    Rigidbody->AddTorque({-2 * std::abs(_zForce), 0, side * _zForce});
}

void ThrownBody::Force(Vec2 delta) {
    OnSwipe();
    // With a factor of 2, a swipe of (10, -40) pushes 20 across and nothing up.
    Physics.AddForce(_gestureFactor * delta.x, std::clamp(_gestureFactor * delta.y, 0.0f, _mostLift));
    Thrown();
}

void ThrownBody::Launch(Vec3 velocity) {
    OnSwipe();
    if (Physics.ConstantForce) Physics.ConstantForce->SetEnabled(true);
    Physics.Rigidbody->kinematic = false;
    Physics.Rigidbody->gravity = true;
    Physics.Rigidbody->SetVelocity(velocity);
    Physics.Rigidbody->SetAngularVelocity({});
    Thrown();
}

void ThrownBody::Thrown() {
    Tween::After(Object(), _shootSeconds, [this] { OnShoot(); });
    // Without this, a body put away after 3 seconds and thrown again at 2 would vanish at 3
    // instead of 5.
    _putAway.Cancel();
    if (_putAwaySeconds) _putAway = Tween::After(Object(), *_putAwaySeconds, [this] { Object().SetActive(false); });
}

void ThrownBody::ScaleUp() {
    Object().SetLocalScale(Vec3{0});
    Tween::Scale(Object(), _initialScale, _scaleUpSeconds).Ease(Ease::OutBack);
}

void ThrownBody::OnPhysicsStep() {
    const Vec3 spin = Physics.Rigidbody->AngularVelocity();
    if (Length(spin) > _mostSpin) Physics.Rigidbody->SetAngularVelocity(Normalized(spin) * _mostSpin);
}
