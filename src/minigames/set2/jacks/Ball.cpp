/*
 * Keeps the speed as well as applying it, so Continue can restore it.
 */
#include "minigames/set2/jacks/Ball.h"

namespace Jacks {

void JacksBallBehaviour::SetAnimSpeed(float speed) {
    animSpeed = speed;
    _ballAnimator->SetFloat(BallFloat::Multiplier, speed);
}

}  // namespace Jacks
