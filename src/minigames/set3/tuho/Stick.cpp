#include "minigames/set3/tuho/Stick.h"

namespace Tuho {
namespace {

/// Metres a second: slower than this, a flying stick keeps the way it points.
constexpr float SlowestToPoint = 0.5f;

}  // namespace

void Stick::Throw(Vec3 force) {
    if (_frozen || _thrown) return;
    _rigidbody->kinematic = false;
    _rigidbody->gravity = true;
    _rigidbody->AddForce(force);
    _isActivated = _thrown = _flying = true;
}

void Stick::DeActivate() {
    if (_frozen) return;
    _frozen = true;
    _isActivated = _flying = false;
    _rigidbody->Remove();
    _collider->Remove();
}

float Stick::Speed() const { return _frozen || !_rigidbody ? 0 : Length(_rigidbody->Velocity()); }

void Stick::OnPhysicsStep() {
    if (!_flying) return;
    const Vec3 velocity = _rigidbody->Velocity();
    if (Length(velocity) < SlowestToPoint) return;
    Object().SetRotation(TurnFromTo(Axis::Up, Normalized(velocity)));
    _rigidbody->SetAngularVelocity({});
}

void Stick::OnTriggerEnter(Collider& other) {
    if (!_isActivated) return;
    HoleTrigger* hole = other.Object().Find<HoleTrigger>();
    if (!hole) return;
    _isActivated = _flying = false;
    HitHole(*hole);
}

void Stick::OnCollisionEnter(const Contact& contact) {
    if (!_isActivated || !contact.other) return;
    _flying = false;
    SceneObject& other = contact.other->Object();
    if (other.FindInParents<GroundTrigger>()) {
        _isActivated = false;
        _rigidbody->kinematic = true;
        HitGround();
    }
    // A stick that lands on another that was thrown before it freezes that one where it lies; one still waiting in
    // the hand is never touched, so that it can still be thrown.
    Stick* struck = other.FindInParents<Stick>();
    if (struck && struck != this && struck->Thrown()) struck->DeActivate();
}

}  // namespace Tuho
