/*
 * Turns the object towards a wanted rotation each physics step, holding it at its first position.
 */
#include "minigames/common/TiltController.h"

void TiltController::OnCreate() {
    _home = Object().LocalPosition();
    _rest = _wanted = Object().LocalRotation();
}

void TiltController::OnPhysicsStep() {
    Object().SetLocalPosition(_home);
    const float share = _rate > 0 ? std::min(1.0f, Time::Delta() * _rate) : 1;
    const Quat now = Object().LocalRotation();
    const Quat wanted = glm::dot(now, _wanted) < 0 ? -_wanted : _wanted;  // The short way round.
    Quat next = glm::normalize(now * (1 - share) + wanted * share);
    const float turn = Degrees(glm::angle(glm::inverse(now) * next));
    const float most = _topSpeed * Time::Delta();
    // At a top speed of 90 and a 0.02-second step, `most` is 1.8 degrees, so a turn of 6 is cut to
    // 0.3 of itself.
    if (_topSpeed > 0 && turn > most) next = glm::slerp(now, next, most / turn);
    Object().SetLocalRotation(next);
}
