#pragma once

#include "framework/input/PlayerInputBase.h"

/// Tells what the followed finger does: it went down, it moved (by the pointer's delta, in screen pixels since its
/// last move) or it lifted. Needles, tools and pour spouts that move by the finger's travel listen to it.
class CandyChallengeInputManager final : public PlayerInputBase {
public:
    explicit CandyChallengeInputManager(bool multiTouchSupport = true) : _multiTouchSupport(multiTouchSupport) {}

    Event<> OnSelected;
    Event<> OnReleased;
    Event<const PointerEvent&> OnDrag;

private:
    void OnObjectSelected(const PointerEvent&) override {
        if (OnSelected.HasSubscribers()) OnSelected();
    }
    void OnObjectDragged(const PointerEvent& event) override {
        if (OnDrag.HasSubscribers()) OnDrag(event);
    }
    void OnObjectReleased(const PointerEvent&) override {
        if (OnReleased.HasSubscribers()) OnReleased();
    }
    void InitOnActivate() override { MultiTouchSupport = _multiTouchSupport; }

    bool _multiTouchSupport;
};
