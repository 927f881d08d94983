#pragma once

#include "minigames/common/Touch.h"

struct HoldToFireSetup {
    Ref<Touch> _touch;
    float _chargeSeconds = 0;  ///< Held this long before the first shot.
    float _shotSeconds = 0;    ///< Between shots while it is held after that; none when 0.
};

/// A trigger that a finger holds down and aims by dragging: what a water gun, a cannon or a pop-gun is fired with.
/// It follows the touch's followed finger, charges while it is held and then fires at a steady rate, at most once a
/// frame; a release stops the shots and a new press charges from nothing.
class HoldToFire final : public ComponentWith<HoldToFireSetup> {
public:
    using ComponentWith::ComponentWith;

    Event<const PointerEvent&> Pulled;
    /// The finger's travel since its last move, in screen pixels.
    Event<Vec2> Aimed;
    /// Once each hold, when it has been held for the charge.
    Event<> Charged;
    Event<> Fired;
    /// With the seconds that it was held.
    Event<float> Let;

    bool IsHeld() const { return _held; }
    float HeldSeconds() const { return _heldSeconds; }
    /// From 0 at the press to 1 when charged.
    float Charge() const;
    bool IsCharged() const { return _charged; }
    /// The finger's travel since it came down, in screen pixels.
    Vec2 Travel() const { return _at - _pressedAt; }
    Vec2 FingerAt() const { return _at; }

    /// Stops listening to the finger: a hold under way ends without a `Let`.
    void Disarm();

private:
    void OnCreate() override;
    void OnFrame() override;
    void Press(const PointerEvent& event);
    void Drag(const PointerEvent& event);
    void Release(const PointerEvent& event);

    bool _held = false;
    bool _charged = false;
    float _heldSeconds = 0;
    float _nextShot = 0;
    Vec2 _pressedAt;
    Vec2 _at;
};
