/*
 * Grows the balloon by a fixed step per call and swaps it for the burst particles at full size;
 * switching the model off is also what marks it as burst.
 */
#include "minigames/set1/bullseye/Balloon.h"

namespace Bullseye {

void BullseyeBalloonController::BlowUp(const Action& burst) {
    if (HasBurst()) return;
    _ballonObject->SetLocalScale(_ballonObject->LocalScale() + Vec3{_blowUpSize});
    if (!_isBlowingUp) BlowUpAnimation();
    // From scale 1 to 3 at 0.006 a step takes about 334 calls.
    if (_ballonObject->LocalScale().x < _targetScale.x) return;
    _ballonObject->SetActive(false);
    _blowParticle->Object().SetActive(true);
    _blowParticle->Play();
    burst();
}

void BullseyeBalloonController::BlowUpAnimation() {
    _isBlowingUp = true;
    Tween::Turn(*_ballonObject, Axis::Forward, _targetRotate, _rotateAnimTime)
        .Then(Tween::Turn(*_ballonObject, Axis::Forward, -_targetRotate, _rotateAnimTime))
        .OnComplete([this] { _isBlowingUp = false; });
}

}  // namespace Bullseye
