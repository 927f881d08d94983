/*
 * Carries one ball through its throws. FollowPath takes it off the rack and starts a timer, and
 * the throw ends in a hit, a touch of the "Respawn" tag or the timer's end. IsReady is false only
 * in flight, and its checks let each throw report through Collided once.
 */
#include "minigames/set1/dodge_ball/Ball.h"

namespace DodgeBall {

void DodgeBallTurretBallBehaviour::Initialize() {
    _rigidbody = Object().Get<Body>();
    _collider = Object().Get<Collider>();
    _animator = Object().Get<Animator>();
    _home = *Object().Parent();
    _startPos = Object().LocalPosition();
    Respawn();
}

void DodgeBallTurretBallBehaviour::Respawn() {
    _missWatch.Stop();
    IsReady = true;
    _rigidbody->kinematic = true;
    // Switched off, not only hidden, so that a ball put back can touch nothing more.
    Object().SetActive(false);
    Object().SetParent(*_home, Keep::LocalPose);
    Object().SetLocalPosition(_startPos);
}

void DodgeBallTurretBallBehaviour::FollowPath(Vec3 target) {
    if (!IsReady) return;
    Object().SetActive(true);
    IsReady = false;
    _collider->SetEnabled(true);
    _rigidbody->kinematic = false;
    // The whole distance times _speed: a mark 6 metres off at a _speed of 2 gives 12 metres a
    // second and a flight of half a second, and any distance takes as long.
    _rigidbody->SetVelocity((target - Object().Position()) * _speed);
    _missWatch = Start([](DodgeBallTurretBallBehaviour& ball) -> Routine {
        co_await Seconds(ball._missAfter);
        ball.Missed();
    }(*this));
}

void DodgeBallTurretBallBehaviour::Missed() {
    if (IsReady) return;
    Respawn();
    Collided(false);
}

void DodgeBallTurretBallBehaviour::OnCollisionEnter(const Contact& contact) {
    if (!contact.other || IsReady) return;
    const std::string& tag = contact.other->Object().Tag();
    if (tag == "Respawn") {
        Missed();
    } else if (tag == "Player") {
        _missWatch.Stop();
        // A hit ball stays switched on so that its pop can be seen.
        IsReady = true;
        _rigidbody->kinematic = true;
        _collider->SetEnabled(false);
        _animator->SetTrigger(BallKey::Explode);
        VibrationManager::Vibrate(HapticTypes::Warning);
        Collided(true);
    }
}

}  // namespace DodgeBall
