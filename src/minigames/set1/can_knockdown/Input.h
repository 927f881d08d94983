#pragma once

#include "minigames/common/Touch.h"

namespace CanKnockdown {

struct InputSetup {
    Ref<Touch> _touch;
    Ref<Camera> _camera;
    Ref<SceneObject> _ballDeskTransform;  ///< Its plane across z is where the finger slides the ball.
};

/// Turns the finger into a slide along the desk and a throw. Low on the desk the finger leads the ball sideways;
/// higher up a clock runs, and a release above the screen's foot throws the ball at the point under the finger on
/// the cans' plane, with the time the finger spent high.
class CanKnockdown_InputManager final : public ComponentWith<InputSetup> {
public:
    using ComponentWith::ComponentWith;

    /// With the finger's x across the desk.
    Event<float> OnDragged;
    /// With the time the finger spent high, and the point to throw at.
    Event<float, Vec3> OnReleased;

    /// A ball is ready to throw.
    bool inputGo = false;
    float dragTime = 0;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPressed(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnRelease(const PointerEvent& event);

    bool timerGo = false;
    Vec2 _currentFingerPos;
    Vec3 _targetWorldPos;
};

}  // namespace CanKnockdown
