#pragma once

#include "framework/input/InputEventHandler.h"

/// Follows one finger among the touches on its object, and tells a subclass what that finger does.
/// With `MultiTouchSupport`, the next finger takes over when the followed one lifts.
class PlayerInputBase : public Component {
public:
    bool MultiTouchSupport = false;

    virtual void ActivateController();
    /// No touches arrive until the next activation. The followed finger is remembered.
    virtual void DeactivateController();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

    virtual void OnObjectSelected(const PointerEvent&) {}
    virtual void OnObjectDragged(const PointerEvent&) {}
    /// With several fingers, when the last one lifts.
    virtual void OnObjectReleased(const PointerEvent&) {}
    virtual void OnMultitouchOtherFingersDragged(const PointerEvent&) {}
    virtual void OnFingerChanged(const PointerEvent& /*oldFingerData*/, int /*newFingerID*/) {}
    virtual void InitOnActivate() {}

    const PointerEvent& LastPointerEvent() const { return _lastEvent; }

private:
    static constexpr int NoFinger = -1;

    InputEventHandler& Relay();
    void HandleDown(const PointerEvent& event);
    void HandleDrag(const PointerEvent& event);
    void HandleUp(const PointerEvent& event);

    int _touchingInputID = NoFinger;
    std::vector<int> _touchIDlist;
    PointerEvent _lastEvent;
};
