#pragma once

#include "minigames/common/Game.h"

struct TouchSetup {
    /// The next finger takes over when the followed one lifts; `Released` comes when the last one does.
    bool _multiTouch = false;
    /// Switched off at the first press: the line that said what to do has been understood.
    Ref<SceneObject> _hint;
};

/// What the followed finger does on the object it sits on: the touch sheet over the canvas (`AddTouchSurface`) or a
/// collider in the world. `FirstPress` comes once after each activation, just before that press's `Pressed`.
class Touch : public ComponentWith<TouchSetup, PlayerInputBase> {
public:
    using ComponentWith::ComponentWith;

    Event<const PointerEvent&> FirstPress;
    Event<const PointerEvent&> Pressed;
    /// The finger's position, and its travel since its last move in `delta`, in screen pixels.
    Event<const PointerEvent&> Dragged;
    Event<const PointerEvent&> Released;

private:
    void InitOnActivate() override {
        MultiTouchSupport = _multiTouch;
        _pressedSinceActivation = false;
    }
    void OnObjectSelected(const PointerEvent& event) override {
        if (!std::exchange(_pressedSinceActivation, true)) {
            if (_hint) _hint->SetActive(false);
            FirstPress(event);
        }
        Pressed(event);
    }
    void OnObjectDragged(const PointerEvent& event) override { Dragged(event); }
    void OnObjectReleased(const PointerEvent& event) override { Released(event); }

    bool _pressedSinceActivation = false;
};
