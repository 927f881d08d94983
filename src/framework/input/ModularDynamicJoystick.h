#pragma once

#include "framework/input/PlayerInputBase.h"

namespace ModularJoystick::Scripts {

enum class AxisOptions { Both, Horizontal, Vertical };

struct JoystickSetup {
    Ref<UiRect> _background;    ///< The base, shown where the finger comes down.
    Ref<UiRect> _actionBorder;  ///< The ring between the first and second action layers.
    Ref<UiRect> _handle;        ///< The knob, a child of the base.
    bool _multiTouchSupport = false;
    AxisOptions _axisOptions = AxisOptions::Both;
    bool _snapX = false;
    bool _snapY = false;
    float _handleRange = 1;  ///< In base radii.
    float _deadZone = 0;
    float _moveThreshold = 1;  ///< Beyond this input length the base trails the finger.
    bool _visibleOnTouch = true;
    float _backgroundRadius = 130;
    float _actionBorderRadius = 90;
    float _handleRadius = 55;
};

/// A floating stick: its base appears under the finger, follows it when dragged beyond, and reports an input of
/// length at most 1.
class ModularDynamicJoystick : public ComponentWith<JoystickSetup, PlayerInputBase> {
public:
    using ComponentWith::ComponentWith;

    float Horizontal() const { return _snapX ? SnapFloat(_input.x, AxisOptions::Horizontal) : _input.x; }
    float Vertical() const { return _snapY ? SnapFloat(_input.y, AxisOptions::Vertical) : _input.y; }
    Vec2 Direction() const { return {Horizontal(), Vertical()}; }
    bool IsTouching() const { return _isTouching; }

    float HandleRange() const { return _handleRange; }
    void SetHandleRange(float value) { _handleRange = std::abs(value); }
    float DeadZone() const { return _deadZone; }
    void SetDeadZone(float value) { _deadZone = std::abs(value); }
    float MoveThreshold() const { return _moveThreshold; }
    void SetMoveThreshold(float value) { _moveThreshold = std::abs(value); }
    bool VisibleOnTouch() const { return _visibleOnTouch; }
    void SetVisibleOnTouch(bool value) { _visibleOnTouch = value; }
    float BackgroundRadius() const { return _backgroundRadius; }
    void SetBackgroundRadius(float value) { _backgroundRadius = value; }
    float ActionBorderRadius() const { return _actionBorderRadius; }
    void SetActionBorderRadius(float value) { _actionBorderRadius = value; }
    float HandleRadius() const { return _handleRadius; }
    void SetHandleRadius(float value) { _handleRadius = value; }

    float SnapFloat(float value, AxisOptions snapAxis) const;
    void Refresh() { InitOnActivate(); }

    Event<> TouchStarted;
    Event<> TouchEnded;
    /// Once per activation, at the first touch.
    Event<> OnFirstTouch;
    Event<> OnStartLayer;
    Event<> OnFirstLayer;
    Event<> OnSecondLayer;
    Event<> FirstSpecialMove;
    Event<> SecondSpecialMove;

protected:
    void InitOnActivate() override;
    void OnObjectSelected(const PointerEvent& event) override;
    void OnObjectDragged(const PointerEvent& event) override;
    void OnObjectReleased(const PointerEvent& event) override;
    virtual void HandleInput(float magnitude, Vec2 normalised, Vec2 radius);

private:
    void FirstTouch();
    float KnobDistance() const { return Length(Vec2{_handle->Object().LocalPosition()}); }

    bool _isTouching = false;
    Ref<Canvas> _canvas;
    Vec2 _input;
};

}  // namespace ModularJoystick::Scripts
