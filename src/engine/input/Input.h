#pragma once

#include <span>

#include "engine/core/Event.h"
#include "engine/input/Pointer.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };
enum class Key { Space, Escape, Left, Right, Up, Down };

struct Finger {
    PointerEvent pointer;
    TouchPhase phase = TouchPhase::Began;
    double pressTime = 0;  ///< Real seconds since launch.

    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// The fingers and keys. Most components want a `PointerReceiver` instead.
namespace Input {

/// In the order they came down. A finger that was lifted stays for that frame.
std::span<const Finger> Fingers();
/// Raised for every press, move and release, after the receivers have had it; not during a pause.
Event<const Finger&>& FingerChanged();
/// With multi-touch off, a finger that comes while another is down is ignored.
void SetMultiTouch(bool enabled);

bool IsKeyDown(Key key);
/// It went down in this frame.
bool WasKeyPressed(Key key);

/// What the window, or a test's hand, reports. It takes effect in the next frame.
void Press(int finger, Vec2 position);
void Move(int finger, Vec2 position);
void Release(int finger, Vec2 position);
void SetKey(Key key, bool down);

namespace Control {

void Deliver(bool paused);
/// Lifts every finger, with no click, at the next delivery.
void CancelFingers();

}  // namespace Control
}  // namespace Input
}  // namespace Engine
