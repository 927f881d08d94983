/*
 * Follows one finger at a time and reports it to the derived class as selected, dragged and
 * released. Touches arrive through an InputEventHandler on the same object, and switching the
 * controller on or off enables or disables that relay.
 */
#include "framework/input/PlayerInputBase.h"

InputEventHandler& PlayerInputBase::Relay() {
    auto* relay = Object().Find<InputEventHandler>();
    return relay ? *relay : Object().Add<InputEventHandler>();
}

void PlayerInputBase::OnCreate() { Relay(); }

void PlayerInputBase::OnFirstFrame() {
    // Subscribed once here and not in ActivateController, so repeated activation does not double
    // the calls.
    Relay().PointerDowned.Add(this, &PlayerInputBase::HandleDown);
    Relay().PointerDragged.Add(this, &PlayerInputBase::HandleDrag);
    Relay().PointerUpped.Add(this, &PlayerInputBase::HandleUp);
    ActivateController();
}

void PlayerInputBase::ActivateController() {
    Relay().SetEnabled(true);
    InitOnActivate();
}

void PlayerInputBase::DeactivateController() { Relay().SetEnabled(false); }

void PlayerInputBase::HandleDown(const PointerEvent& event) {
    _lastEvent = event;
    if (!MultiTouchSupport) {
        // Without multi-touch, further fingers are ignored until the followed one lifts.
        if (_touchingInputID != NoFinger) return;
        OnObjectSelected(event);
        _touchingInputID = event.id;
        return;
    }
    // A finger whose release came while the relay was off is still listed; twice, it could never be lifted.
    if (std::ranges::count(_touchIDlist, event.id) == 0) _touchIDlist.push_back(event.id);
    if (_touchingInputID == NoFinger) _touchingInputID = event.id;
    if (_touchingInputID == event.id) OnObjectSelected(event);
}

void PlayerInputBase::HandleDrag(const PointerEvent& event) {
    _lastEvent = event;
    if (event.id == _touchingInputID) {
        OnObjectDragged(event);
    } else if (MultiTouchSupport) {
        OnMultitouchOtherFingersDragged(event);
    }
}

void PlayerInputBase::HandleUp(const PointerEvent& event) {
    _lastEvent = event;
    // Must come before the next finger is picked, or the lifted one could be chosen again. With
    // fingers 1 and 2 down, lifting 1 leaves 2 in front, and OnFingerChanged is called instead of
    // OnObjectReleased.
    std::erase(_touchIDlist, event.id);
    if (event.id != _touchingInputID) return;
    _touchingInputID = MultiTouchSupport && !_touchIDlist.empty() ? _touchIDlist.front() : NoFinger;
    _touchingInputID == NoFinger ? OnObjectReleased(event) : OnFingerChanged(event, _touchingInputID);
}
