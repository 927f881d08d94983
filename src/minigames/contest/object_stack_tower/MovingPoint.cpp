/*
 * Sweeps the point to and fro and holds at most one can, kinematic under the hook until its
 * release makes it a free body.
 */
#include "minigames/contest/object_stack_tower/MovingPoint.h"

namespace ObjectStackTower {

void MovingPoint::Moving_Start() {
    _movingTween.Cancel();
    _movingTween = Tween::MoveX(*_point, Tuning::SweepToX, _movingTime).Ease(Ease::InOutSine).PingPong();
}

void MovingPoint::Moving_Stop() { _movingTween.Cancel(); }

void MovingPoint::ActivateBottle(Can& can) {
    _held = can;
    can.Rigidbody().kinematic = true;
    can.Object().SetParent(*_hook, Keep::LocalPose);
    // The can's origin is its foot, so this brings its top to the hook.
    can.Object().SetLocalPosition({0, -_canLength, 0});
    can.Object().SetLocalRotation({});
    // It grows out of the magnet.
    _hook->SetLocalScale(0.2f);
    Tween::Scale(*_hook, 1, Tuning::PopSeconds).Ease(Ease::OutBack);
}

void MovingPoint::ReleaseBottle(Can& can) {
    if (!Holds(can)) return;
    _held = {};
    // The pop may still be running, so it is ended at full size before the can leaves the hook.
    Tween::CancelAll(*_hook);
    _hook->SetLocalScale(1);
    can.Object().SetParent(Object());
    can.Rigidbody().kinematic = false;
    // Without the sweep's sideways speed the can starts its fall from rest.
    can.Rigidbody().SetVelocity({});
}

}  // namespace ObjectStackTower
