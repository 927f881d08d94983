/*
 * Turns press, drag and release into a charge followed by evenly spaced shots. The touch events
 * open and close the hold, and `OnFrame` adds up the held time that decides when to charge and
 * fire.
 */
#include "minigames/common/HoldToFire.h"

void HoldToFire::OnCreate() {
    _touch->Pressed.Add(this, &HoldToFire::Press);
    _touch->Dragged.Add(this, &HoldToFire::Drag);
    _touch->Released.Add(this, &HoldToFire::Release);
}

float HoldToFire::Charge() const {
    if (!_held) return 0;
    return _chargeSeconds > 0 ? std::min(_heldSeconds / _chargeSeconds, 1.0f) : 1;
}

void HoldToFire::Disarm() {
    _touch->Pressed.Remove(this, &HoldToFire::Press);
    _touch->Dragged.Remove(this, &HoldToFire::Drag);
    _touch->Released.Remove(this, &HoldToFire::Release);
    _held = _charged = false;
}

void HoldToFire::Press(const PointerEvent& event) {
    _held = true;
    _charged = false;
    _heldSeconds = 0;
    _pressedAt = _at = event.position;
    Pulled(event);
}

void HoldToFire::Drag(const PointerEvent& event) {
    if (!_held) return;
    _at = event.position;
    Aimed(event.delta);
}

void HoldToFire::Release(const PointerEvent&) {
    if (!std::exchange(_held, false)) return;
    _charged = false;
    Let(_heldSeconds);
}

void HoldToFire::OnFrame() {
    if (!_held) return;
    _heldSeconds += Time::Delta();
    if (!_charged && _heldSeconds >= _chargeSeconds) {
        _charged = true;
        _nextShot = _chargeSeconds;
        Charged();
    }
    // Reads `_charged` again, so a `Disarm` called from `Charged` also holds back the first shot.
    if (_charged && _shotSeconds > 0 && _heldSeconds >= _nextShot) {
        // Steps from the due time, so late frames do not add up: a charge of 0.5 and a gap of 0.2
        // make shots due at 0.5, 0.7 and 0.9.
        _nextShot += _shotSeconds;
        Fired();
    }
}
