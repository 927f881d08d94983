#pragma once

#include "framework/input/PlayerInputBase.h"

namespace Utilities {

/// Raises `Selected` when the first finger comes down and `Released` when the last one lifts.
class EasyInputManager : public PlayerInputBase {
public:
    Event<const PointerEvent&> Selected;
    Event<const PointerEvent&> Dragged;
    Event<const PointerEvent&> Released;

private:
    void OnObjectSelected(const PointerEvent& event) override { Selected(event); }
    void OnObjectDragged(const PointerEvent& event) override { Dragged(event); }
    void OnObjectReleased(const PointerEvent& event) override { Released(event); }
    void InitOnActivate() override { MultiTouchSupport = true; }
};

}  // namespace Utilities
