#pragma once

#include "minigames/common/Game.h"

namespace Jacks {

NAMED_ENUM(BallKey, Held, Throw, Drop)
NAMED_ENUM(BallFloat, Multiplier)

struct BallSetup {
    Ref<Animator> _ballAnimator;
};

/// The rubber ball: thrown up at a speed that suits the stage, stopped while the hint shows.
class JacksBallBehaviour final : public ComponentWith<BallSetup> {
public:
    using ComponentWith::ComponentWith;

    void InitBall() {}
    void SetAnimSpeed(float speed);
    void Stop() { _ballAnimator->SetFloat(BallFloat::Multiplier, 0); }
    void Continue() { _ballAnimator->SetFloat(BallFloat::Multiplier, animSpeed); }
    void ThrowBall() { _ballAnimator->SetTrigger(BallKey::Throw); }
    float AnimSpeed() const { return animSpeed; }

private:
    float animSpeed = 1;
};

}  // namespace Jacks
