/*
 * Moves the pen from shape to shape and pops it in and out; the cue that ends a drawing raises
 * AnimationEnd, then puts the pen away.
 */
#include "minigames/set2/pumpkin_carving/Marker.h"

#include "minigames/set2/pumpkin_carving/Tuning.h"

namespace PumpkinCarving {

using namespace Tuning;

void MarkerBehaviour::OnFirstFrame() {
    _marker->SetLocalScale(0);
    IteratePosition();
}

void MarkerBehaviour::IteratePosition() {
    if (_index >= _targetPositions.size()) return;
    Object().SetPosition(_targetPositions[_index++]);
}

void MarkerBehaviour::Activate() {
    _marker->SetActive(true);
    Tween::CancelAll(*_marker);
    Tween::Scale(*_marker, PenScale, PenPopSeconds).Ease(Ease::OutBack);
}

void MarkerBehaviour::Deactivate() {
    Tween::CancelAll(*_marker);
    // The move to the next position waits until the pen has shrunk, so that the jump is not seen;
    // after the last position it stays put.
    Tween::Scale(*_marker, 0, PenPopSeconds).Ease(Ease::InBack).OnComplete([this] {
        _marker->SetActive(false);
        IteratePosition();
    });
}

void MarkerBehaviour::OnDrawEndAnimationEvent() {
    AnimationEnd();
    Deactivate();
}

}  // namespace PumpkinCarving
