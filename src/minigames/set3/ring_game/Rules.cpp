/*
 * Carries a button press to a push on the uncounted rings in reach, and a caught ring to the
 * score. The jets' directions are worked out once, in InitGameplay, so the nozzles and their aims
 * must be in place by then.
 */
#include "minigames/set3/ring_game/Rules.h"

namespace Rings {

void RingsGameplay::InitGameplay() {
    _leftButton->ButtonPressed.Add(this, &RingsGameplay::LeftButtonPressed);
    _rightButton->ButtonPressed.Add(this, &RingsGameplay::RightButtonPressed);
    for (const auto& ring : _rings) ring->InitRing();
    _LForceOrigin->InitZone();
    _RForceOrigin->InitZone();
    _LForceNormal = Normalized(_LForceDirection->Position() - _LForceOrigin->Object().Position());
    _RForceNormal = Normalized(_RForceDirection->Position() - _RForceOrigin->Object().Position());
    currentScore = 0;
    SetScoreText();
    for (const auto& ring : _rings) {
        ring->isChecked = false;
        ring->OnCheckStick.Add(this, &RingsGameplay::OneMoreCheck);
    }
    _timer->RanOut.Add(this, &RingsGameplay::TimeIsOver);
    _timer->Run(_initialTimeInSeconds);
}

Vec3 RingsGameplay::PushAt(Vec3 direction, float distance) const {
    if (distance >= _maxDistanceForceEffect) return {};
    // The push falls off as one over the distance and levels out below the nearest one: with a
    // multiplier of 6 and a nearest distance of 0.5, a ring 2 m off gets 3 and one at the nozzle
    // 12.
    return direction * _forceMultiplier / std::max(distance, _nearestForceDistance);
}

void RingsGameplay::Blow(BlowZoneBehaviour& nozzle, Vec3 direction) {
    nozzle.Blow();
    const Vec3 from = nozzle.Object().Position();
    for (const auto& ring : _rings) {
        if (ring->isChecked) continue;
        const Vec3 push = PushAt(direction, glm::length(ring->Object().Position() - from));
        if (push != Vec3{}) ring->ApplyForce(push);
    }
}

void RingsGameplay::OneMoreCheck() {
    // A ring can still drop over a peg after the end; it must not change the score then.
    if (HasOutcome()) return;
    VibrationManager::Vibrate(HapticTypes::Success);
    ++currentScore;
    SetScoreText();
    if (currentScore < _winnerScore) {
        _uiAnimator->SetTrigger(ScoreKey::Check);
        return;
    }
    _finishConfetti->SetActive(true);
    _uiAnimator->SetTrigger(ScoreKey::Finish);
    Finish(true);
}

void RingsGameplay::TimeIsOver() {
    Finish(false);  // Once the last ring has counted, it is too late.
}

void RingsGameplay::SetScoreText() {
    _scoreText->text = std::to_string(currentScore) + "/" + std::to_string(_winnerScore);
}

}  // namespace Rings
