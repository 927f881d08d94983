/*
 * Alternates two doors on a repeating step: three steps light the bulbs one pair at a time, the
 * fourth clears them and swaps the doors. _counter holds the place in that cycle, and _greenOpen
 * says which door the next swap closes.
 */
#include "minigames/contest/i_have_you/Doors.h"

namespace IHaveYou {

void DoorsController::FirstOpenGreen() {
    _greenOpen = true;
    _greenDoorAnimator->SetTrigger(DoorMove::Open);
    _blueDoorAnimator->SetTrigger(DoorMove::Close);
}

void DoorsController::DoorsAnimation_Start() {
    // The first step runs at once, so from a count of zero the third repeat makes the swap.
    DoorAnimationInvoke();
    _steps = Every(Tuning::FirstBulbDelay, _duration, [this] { DoorAnimationInvoke(); });
}

void DoorsController::DoorAnimationInvoke() {
    const int n = _counter++;
    if (n < 3) {
        if (std::size_t(n) < _leftBulbs.size()) _leftBulbs[std::size_t(n)]->SetActive(true);
        if (std::size_t(n) < _rightBulbs.size()) _rightBulbs[std::size_t(n)]->SetActive(true);
        return;
    }
    for (const auto& bulb : _leftBulbs) bulb->SetActive(false);
    for (const auto& bulb : _rightBulbs) bulb->SetActive(false);
    _counter = 0;
    if (_greenOpen) {
        Swap(*_blueDoorAnimator, *_blueCollider, _greenDoorAnimator, _greenCollider);
    } else {
        Swap(*_greenDoorAnimator, *_greenCollider, _blueDoorAnimator, _blueCollider);
    }
    _greenOpen = !_greenOpen;
}

void DoorsController::Swap(Animator& opening, SceneObject& openingCollider, Ref<Animator> closing,
                           Ref<SceneObject> closingCollider) {
    opening.SetTrigger(DoorMove::Open);
    openingCollider.SetActive(false);
    // The old door closes only after this delay, so both stand open meanwhile; its Refs are
    // captured by value because the callback runs after Swap has returned.
    Tween::After(Object(), CloseAfterSeconds, [closing, closingCollider] {
        closing->SetTrigger(DoorMove::Close);
        closingCollider->SetActive(true);
    });
}

}  // namespace IHaveYou
