#pragma once

#include "engine/Engine.h"

/// Raises the touches on its object as events.
class InputEventHandler : public Component, public PointerReceiver {
public:
    void OnPointerDown(const PointerEvent& event) override {
        PointerDowned(event);
        PointerDownStatic(event);
    }
    void OnPointerUp(const PointerEvent& event) override {
        PointerUpped(event);
        PointerUpStatic(event);
    }
    void OnDrag(const PointerEvent& event) override { PointerDragged(event); }

    Event<const PointerEvent&> PointerDowned;
    Event<const PointerEvent&> PointerDragged;
    Event<const PointerEvent&> PointerUpped;
    /// For every instance.
    static inline StaticEvent<const PointerEvent&> PointerDownStatic;
    static inline StaticEvent<const PointerEvent&> PointerUpStatic;
};

namespace Utilities {

/// Also tells when a finger comes onto its object and leaves it.
class ExtendedInputEventHandler : public InputEventHandler {
public:
    void OnPointerEnter(const PointerEvent& event) override { PointerEntered(event); }
    void OnPointerExit(const PointerEvent& event) override { PointerExited(event); }

    Event<const PointerEvent&> PointerEntered;
    Event<const PointerEvent&> PointerExited;
};

}  // namespace Utilities
