#pragma once

#include "minigames/common/Game.h"

namespace Rings {

NAMED_ENUM(StickKey, Still, Check)

struct StickSetup {
    Ref<Animator> _animator;  ///< `Check` when it catches a ring.
    float _catchRadius = 0;   ///< Metres from its axis within which a ring's middle lies round it.
};

/// The trigger round a peg's foot. A ring counts once it lies round the peg there: a ring that only brushes the foot
/// from the side, or lies beside it, is not over it.
class RingStickDetection final : public ComponentWith<StickSetup>, public ContactReceiver {
public:
    using ComponentWith::ComponentWith;

private:
    void OnTriggerEnter(Collider& other) override { Catch(other); }
    void OnTriggerStay(Collider& other) override { Catch(other); }
    void Catch(Collider& other);
};

}  // namespace Rings
