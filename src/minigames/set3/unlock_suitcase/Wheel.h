#pragma once

#include "minigames/set3/unlock_suitcase/Symbols.h"

namespace UnlockSuitcase {

struct WheelSetup {
    Ref<SceneObject> _drum;  ///< Turns about its x axis; its symbols ride on it.
    Ref<Camera> _camera;     ///< The symbol nearest to it is the one the wheel shows.
};

/// A wheel of symbols on the lock. A tap turns it one symbol on, and each 100 pixels of a drag up one back; turns
/// that come quickly add up. It takes touches only between `Initialize` and `Dispose`.
class UnlockSuitcaseWheel final : public ComponentWith<WheelSetup, PlayerInputBase> {
public:
    using ComponentWith::ComponentWith;

    void Initialize();
    void Dispose() { _initialized = false; }
    void StopWheel() {}
    void RotateWheel(int turnCount);

    /// The symbol that faces the camera.
    UnlockSuitcaseButton& CurrentShape() const;
    /// Degrees between two symbols, in whole degrees.
    float Angle() const { return float(360 / int(_buttons.size())); }
    bool IsInitialized() const { return _initialized; }

    /// At every press.
    Event<> Selected;
    /// When a turn has ended.
    Event<> Turned;

private:
    void OnCreate() override;
    void InitOnActivate() override { MultiTouchSupport = false; }
    void OnObjectSelected(const PointerEvent& event) override;
    void OnObjectDragged(const PointerEvent& event) override;
    void OnObjectReleased(const PointerEvent& event) override;
    void Show(float angle);

    std::vector<Ref<UnlockSuitcaseButton>> _buttons;
    bool _initialized = false;
    bool _dragged = false;
    int _lastVibrated = 0;
    TweenWrapper _rotateTween;
    float _startY = 0;
    float additionalX = 0;  ///< Degrees still to turn.
    float lastValue = 0;    ///< The last angle shown.
    float _value = 0;       ///< The angle the wheel stands at.
};

}  // namespace UnlockSuitcase
