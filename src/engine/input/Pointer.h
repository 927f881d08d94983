#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class SceneObject;

/// One finger's news. Positions are logical screen pixels from the bottom left.
struct PointerEvent {
    int id = 0;  ///< Names the finger while it touches; never negative.
    Vec2 position;
    Vec2 delta;  ///< Since this finger's last event.
    Vec2 pressPosition;
    Ref<SceneObject> hit;         ///< The topmost thing under the finger now.
    Ref<SceneObject> hitAtPress;  ///< The topmost thing under it when it came down.
    Ref<SceneObject> pressed;     ///< The object whose receivers took the press.
    Vec3 hitPoint;                ///< Where `hit` was met, in the world.
};

/// For a component that wants the touches on its object's graphics and colliders, or on those below it.
/// The receivers that took a press get that finger's drags and its release, wherever it goes.
class PointerReceiver {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the release, if the finger is still over the receiver that it pressed.
    virtual void OnClick(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~PointerReceiver() = default;
};

/// `object` or the nearest above it that has a running receiver, or null.
SceneObject* ReceiverAbove(SceneObject* object);

}  // namespace Engine
