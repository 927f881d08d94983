#pragma once

#include "minigames/common/Game.h"

namespace Bullseye {

struct BalloonSetup {
    float _blowUpSize = 0;       ///< Scale added at each step.
    Ref<Emitter> _blowParticle;  ///< The burst.
    Ref<SceneObject> _ballonObject;
    float _targetRotate = 0;  ///< Degrees of its wobble.
    float _rotateAnimTime = 0;
};

/// The player's balloon: it grows a step at a time with a wobble, and bursts when it is big enough.
class BullseyeBalloonController final : public ComponentWith<BalloonSetup> {
public:
    using ComponentWith::ComponentWith;

    /// One step bigger; `burst` is called when that makes it burst.
    void BlowUp(const Action& burst);
    float Size() const { return _ballonObject->LocalScale().x; }
    bool HasBurst() const { return !_ballonObject->IsActive(); }

private:
    void BlowUpAnimation();

    Vec3 _targetScale{3};
    bool _isBlowingUp = false;
};

}  // namespace Bullseye
