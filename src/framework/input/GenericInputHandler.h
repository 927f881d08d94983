/*
 * Passes the base class's callbacks on as events. The first-press event is built on OnSelect:
 * FirstTouch joins it at each activation and leaves at the next press.
 */
#pragma once

#include "framework/input/PlayerInputBase.h"

struct GenericInputSetup {
    bool _multiTouchEnabled = false;
};

/// Raises what the followed finger does as events.
class GenericInputHandler : public ComponentWith<GenericInputSetup, PlayerInputBase> {
public:
    using ComponentWith::ComponentWith;

    Event<const PointerEvent&> OnSelect;
    Event<const PointerEvent&> OnDrag;
    Event<const PointerEvent&> OnRelease;
    /// The first press after each activation.
    Event<const PointerEvent&> OnFirstTouch;

private:
    void OnObjectSelected(const PointerEvent& event) override { OnSelect(event); }
    void OnObjectDragged(const PointerEvent& event) override { OnDrag(event); }
    void OnObjectReleased(const PointerEvent& event) override { OnRelease(event); }

    void InitOnActivate() override {
        MultiTouchSupport = _multiTouchEnabled;
        // Removing first keeps a single subscription when the controller is activated again before
        // any press.
        OnSelect.Remove(this, &GenericInputHandler::FirstTouch);
        OnSelect.Add(this, &GenericInputHandler::FirstTouch);
    }
    void FirstTouch(const PointerEvent& event) {
        // Leaves before raising the event, so later presses in this activation do not reach it.
        OnSelect.Remove(this, &GenericInputHandler::FirstTouch);
        OnFirstTouch(event);
    }
};
