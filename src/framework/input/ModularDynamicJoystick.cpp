/*
 * Turns the followed finger into a stick input and layer events. A press places the base and then
 * runs the drag step, which measures the finger's offset in base radii, lets HandleInput limit it,
 * moves the knob and reports the layer from the knob's distance. Release picks the special move by
 * that same distance and then resets the stick.
 */
#include "framework/input/ModularDynamicJoystick.h"

namespace ModularJoystick::Scripts {

void ModularDynamicJoystick::InitOnActivate() {
    MultiTouchSupport = _multiTouchSupport;
    // Sizes are diameters: a radius of 130 gives 260. The radius setters only store, so a new size
    // shows after Refresh().
    _background->SetSize(Vec2{2 * _backgroundRadius});
    if (_actionBorder) _actionBorder->SetSize(Vec2{2 * _actionBorderRadius});
    _handle->SetSize(Vec2{2 * _handleRadius});
    _handleRange = std::abs(_handleRange);
    _deadZone = std::abs(_deadZone);
    _moveThreshold = std::abs(_moveThreshold);
    _canvas = Object().FindInParents<Canvas>();
    if (!_canvas) Log::Error("The Joystick is not placed inside a canvas");
    _background->SetPivot({0.5f, 0.5f});
    _handle->SetAnchor(Anchor::Centre);
    _handle->SetPivot({0.5f, 0.5f});
    _handle->SetPosition({0, 0});
    _background->Object().SetActive(false);
    TouchStarted.Remove(this, &ModularDynamicJoystick::FirstTouch);
    TouchStarted.Add(this, &ModularDynamicJoystick::FirstTouch);
}

void ModularDynamicJoystick::FirstTouch() {
    TouchStarted.Remove(this, &ModularDynamicJoystick::FirstTouch);
    OnFirstTouch();
}

void ModularDynamicJoystick::OnObjectSelected(const PointerEvent& event) {
    const Vec2 area = Object().Get<UiRect>().Size();
    // Scales from screen points to this object's area: with an area 1000 wide on a screen 2000
    // wide, a press at x = 500 lands at 250.
    _background->SetPosition(area * event.position / Vec2{Screen::Width, Screen::Height});
    if (_visibleOnTouch) _background->Object().SetActive(true);
    _isTouching = true;
    TouchStarted();
    // Needs the base in its new place, as the offset is measured from its centre. TouchStarted has
    // already fired, so its handlers do not see this press's input yet.
    OnObjectDragged(event);
}

void ModularDynamicJoystick::OnObjectDragged(const PointerEvent& event) {
    // On a screen canvas, world points are screen points and the scale factor is 1.
    const Vec2 centre{_background->WorldCentre()};
    const Vec2 radius = _background->Size() / 2.0f;
    Vec2 raw = (event.position - centre) / radius;
    if (_axisOptions == AxisOptions::Vertical) raw.x = 0;
    if (_axisOptions == AxisOptions::Horizontal) raw.y = 0;
    const float magnitude = Length(raw);
    // A finger exactly at the centre has no direction, and the zero vector avoids a division by
    // zero.
    HandleInput(magnitude, magnitude > 0 ? raw / magnitude : Vec2{}, radius);
    _handle->SetPosition(_handleRange * radius * _input);

    // Read after the knob has moved. With the default radii and range, an input of 0.5 puts it at
    // 65, inside the border of 90, and a full input at 130, outside.
    const float distance = KnobDistance();
    if (distance > _actionBorderRadius) {
        OnSecondLayer();
    } else if (distance < _actionBorderRadius) {
        OnFirstLayer();
    } else {
        OnStartLayer();
    }
}

void ModularDynamicJoystick::HandleInput(float magnitude, Vec2 normalised, Vec2 radius) {
    if (magnitude > _moveThreshold) {
        // Moves the base by the excess only: with a threshold of 1 and a radius of 130, a length
        // of 1.5 shifts it 65 towards the finger.
        _background->SetPosition(_background->Position() + (magnitude - _moveThreshold) * normalised * radius);
    }
    const Vec2 raw = normalised * magnitude;
    // Tested before the cap, so a length equal to the dead zone still gives no input.
    if (magnitude <= _deadZone) {
        _input = {};
    } else if (magnitude > 1) {
        _input = normalised;
    } else {
        _input = raw;
    }
}

void ModularDynamicJoystick::OnObjectReleased(const PointerEvent&) {
    // Taken before the knob returns to the centre below, because it decides which special move
    // fires.
    const float distance = KnobDistance();
    if (distance > _actionBorderRadius) {
        OnSecondLayer();
        SecondSpecialMove();
    } else if (distance < _actionBorderRadius) {
        OnFirstLayer();
        FirstSpecialMove();
    }
    OnStartLayer();
    _background->Object().SetActive(false);
    _isTouching = false;
    TouchEnded();
    // Cleared after the events, so their handlers can still read the direction at release.
    _input = {};
    _handle->SetPosition({0, 0});
}

float ModularDynamicJoystick::SnapFloat(float value, AxisOptions snapAxis) const {
    if (value == 0) return 0;
    const float sign = value > 0 ? 1.0f : -1.0f;
    if (_axisOptions != AxisOptions::Both) return sign;
    // Measured from straight up, 0 to 180 degrees, the same for left and right. Within 22.5
    // degrees of vertical the horizontal part snaps to 0, and within 22.5 of horizontal the
    // vertical part does; between them both snap to 1 or -1. An input of (0.6, 0.8) is at about 37
    // degrees and gives (1, 1).
    const float angle = Length(_input) > 0 ? Degrees(std::acos(std::clamp(Normalized(_input).y, -1.0f, 1.0f))) : 0;
    switch (snapAxis) {
        case AxisOptions::Horizontal: return angle < 22.5f || angle > 157.5f ? 0 : sign;
        case AxisOptions::Vertical: return angle > 67.5f && angle < 112.5f ? 0 : sign;
        default: return value;
    }
}

}  // namespace ModularJoystick::Scripts
