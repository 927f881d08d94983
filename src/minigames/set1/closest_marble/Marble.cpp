/*
 * Follows one thrown marble from the push to its verdict. Shoot frees the body, the first touch of
 * the lane starts the watch on its speed, and each physics step then looks for it slowing,
 * resting, timing out or leaving the lane. Judge ends the watch, stops the marble and asks the
 * rules for the result.
 */
#include "minigames/set1/closest_marble/Marble.h"

#include "minigames/set1/closest_marble/Rules.h"
#include "minigames/set1/closest_marble/Tuning.h"

namespace ClosestMarble {

using namespace Tuning;

void ClosestMarble_BallMovement::InitBall(ClosestMarble_Gameplay& gameplay) {
    _gamePlay = gameplay;
    _rest = Resting{{.speed = StillSpeed, .seconds = MostRollingSeconds}};
    checkCollision = true;
}

void ClosestMarble_BallMovement::Shoot(float power) {
    _shot = true;
    _body->kinematic = false;
    _body->AddForce(shootDirection() * power);
}

Vec3 ClosestMarble_BallMovement::shootDirection() const {
    // Sideways distance is left out and the length is 1, so power alone sets the push: a target 3
    // up and 4 ahead gives (0, 0.6, 0.8).
    const Vec3 target = shootTarget->Position(), marble = Object().Position();
    return Normalized(Axis::Up * (target.y - marble.y) + Axis::Forward * (target.z - marble.z));
}

void ClosestMarble_BallMovement::CameraZoomIn() { _gamePlay->CameraZoomIn(Object()); }

void ClosestMarble_BallMovement::OnCollisionEnter(const Contact& contact) {
    if (!checkCollision || watchBall || contact.other->Object().GetLayer() != LaneLayer) return;
    watchBall = true;
    checkCollision = false;
    checkVelocity = true;
    _rest.Watch();
    Landed(contact.point);
    VibrationManager::Vibrate(HapticTypes::SoftImpact);
}

void ClosestMarble_BallMovement::OnPhysicsStep() {
    if (!_shot || !_gamePlay) return;
    const float speed = Length(_body->Velocity());
    if (LeftTheLane() && (checkCollision || checkVelocity)) return Judge();
    if (watchBall && speed < SlowingSpeed) {
        watchBall = false;
        CameraZoomIn();
    }
    if (checkVelocity && _rest.Step(speed, Time::Step) != Resting::Rest::Moving) Judge();
}

void ClosestMarble_BallMovement::Judge() {
    // EvaluateResult does nothing without the ball that CameraZoomIn hands over, so a marble
    // judged before it slowed or landed is handed over here first.
    if (watchBall || checkCollision) {
        watchBall = false;
        CameraZoomIn();
    }
    checkCollision = false;
    checkVelocity = false;
    _rest.Stop();
    _body->SetVelocity({});
    _body->SetAngularVelocity({});
    // One that has left the lane stays where it was judged, and does not fall on for ever.
    if (LeftTheLane()) _body->kinematic = true;
    _gamePlay->EvaluateResult();
}

bool ClosestMarble_BallMovement::LeftTheLane() const {
    const Vec3 at = Object().Position();
    return at.y < -LaneLeftBelow || std::abs(at.x) > LaneHalfWidth + 0.5f || at.z > BackStop + 0.5f ||
           at.z < LaneStart - 0.5f;
}

}  // namespace ClosestMarble
