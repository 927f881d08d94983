#pragma once

#include "minigames/common/Game.h"

namespace TiltMaze {

/// The floating stick: wherever the finger lands is its centre, and the finger's way from there, up to the stick's
/// reach, is how far to tilt. A finger that goes further drags the centre after it.
class TiltMaze_InputManager final : public PlayerInputBase {
public:
    /// Each drag, with the finger's way from the centre over the reach, no longer than 1, as (x, y, 0).
    Event<Vec3> OnDragging;
    Event<> OnRelease;
    Event<> OnSelected;

    /// Where the stick's centre is, and how far the finger is from it over its reach, for its looks.
    Vec2 Centre() const { return _dpadCenter; }
    Vec2 Ratio() const { return currentDeltaRatio; }
    float Reach() const { return _dpadRadius; }

private:
    void OnCreate() override;
    void InitOnActivate() override { MultiTouchSupport = true; }
    void OnObjectSelected(const PointerEvent& event) override;
    void OnObjectDragged(const PointerEvent& event) override;
    void OnObjectReleased(const PointerEvent& event) override;

    float _dpadRadius = 0;
    Vec2 _dpadCenter;
    Vec2 _currentClickPosition;
    Vec2 currentDeltaRatio;
    Vec2 lastDeltaRatio;
    float _currentDistance = 0;
};

}  // namespace TiltMaze
