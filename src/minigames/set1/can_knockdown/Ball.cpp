/*
 * Carries a ball through one turn: held kinematic, eased along the desk, launched on a computed
 * arc and at last shrunk away. `_updateGo` marks the time on the desk and `_flying` the time in
 * the air: Take clears both, ReadyToShoot raises the first, and ShootBall swaps it for the second.
 * Contacts and the flight timer both lead to Land, which lets one report through for each throw.
 */
#include "minigames/set1/can_knockdown/Ball.h"

#include "minigames/set1/can_knockdown/Tuning.h"

namespace CanKnockdown {

using namespace Tuning;

void CanKnockdown_Ball::Take(SceneObject& container) {
    _thrown->CancelPutAway();
    _restore.Cancel();
    _flight.Cancel();
    _flying = false;
    _updateGo = false;
    hitOnce = false;
    SceneObject& ball = Object();
    ball.SetActive(true);
    ball.SetParent(container, Keep::LocalPose);
    Extensions::ResetLocalTransform(ball);
    _body->kinematic = true;
    _body->SetVelocity({});
    _body->SetAngularVelocity({});
    _anim->Play(BallKey::Idle);
}

void CanKnockdown_Ball::ReadyToShoot() {
    _body->SetVelocity({});
    _body->SetAngularVelocity({});
    _shootVelocity = {};
    _targetPosition = Object().Position();
    _updateGo = true;
}

void CanKnockdown_Ball::OnFrame() {
    if (!_updateGo) return;
    const Vec3 at = Object().Position();
    const float share = Clamp01(DeskFollowRate * Time::Delta());
    _targetPosition = at + (_targetPosition - at) * share;
    Object().SetPosition(_targetPosition);
}

void CanKnockdown_Ball::SetBallDrag(float x) { _targetPosition.x = x; }

void CanKnockdown_Ball::ShootBall(Vec3 target, float travelTime) {
    _updateGo = false;
    const Vec3 from = Object().Position();
    const float t = travelTime;
    // Solves from + v * t + g * t * t / 2 = target for v, so `travelTime` must not be zero. With
    // equal heights and t = 1, the upward speed is half of gravity's.
    _shootVelocity = {(target.x - from.x) / t, (target.y - from.y - Physics::Gravity.y * t * t / 2) / t,
                      (target.z - from.z) / t};
    _thrown->Launch(_shootVelocity);
    _flying = true;
    _flight = Tween::After(Object(), travelTime, [this] { Land(); });
}

void CanKnockdown_Ball::PutAwayLater() {
    _restore = Tween::After(Object(), RestoreSeconds, [this] { Restore(); });
}

void CanKnockdown_Ball::Restore() { _anim->SetTrigger(BallKey::Restore); }

void CanKnockdown_Ball::GiveVibration(float speed) {
    // Maps the speed to 0..1: SoftHitSpeed or less gives 0, HardHitSpeed or more gives 1, and
    // halfway between them gives 0.5.
    sharpness = (std::clamp(speed, SoftHitSpeed, HardHitSpeed) - SoftHitSpeed) / (HardHitSpeed - SoftHitSpeed);
    VibrationManager::TransientVibration(HitStrength, sharpness);
}

void CanKnockdown_Ball::OnCollisionEnter(const Contact& contact) {
    // Comes before the layer test, so that meeting anything, not just a can, ends the flight.
    Land();
    if (contact.other->Object().GetLayer() != CanLayer) return;
    GiveVibration(Length(contact.relativeVelocity));
    if (!std::exchange(hitOnce, true)) BallHitCan(contact.point);
}

void CanKnockdown_Ball::Land() {
    if (!std::exchange(_flying, false)) return;
    _flight.Cancel();
    Landed();
}

}  // namespace CanKnockdown
