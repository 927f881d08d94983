/*
 * Keeps a target hopping on a self-renewing chain: each move starts a tween and schedules the next
 * move, until StopMove cancels both.
 */
#include "minigames/set1/bullseye/Target.h"

namespace Bullseye {

void BullseyeTargetBehaviour::Init(float rate) {
    _moveRate = rate;
    MoveTarget();
}

void BullseyeTargetBehaviour::MoveTarget() {
    const Ref<SceneObject> point = Extensions::PickRandomNoRepeat(_randomPoints, _tempList);
    Tween::Move(Object(), point->Position(), _moveTime).Ease(Ease::InBack);
    // Counted from the start of the hop, so the target rests for `_moveRate` seconds after the
    // tween's `_moveTime`.
    _hop = After(_moveRate + _moveTime, [this] { MoveTarget(); });
}

void BullseyeTargetBehaviour::StopMove() {
    _hop.Stop();
    Tween::CancelAll(Object());
}

}  // namespace Bullseye
