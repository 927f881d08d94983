/*
 * Judges a swipe when the finger ends, by the straight line from press to release, so a path that
 * returns to its start counts as short. Cancelled fingers raise nothing.
 */
#include "engine/input/FingerSwipe.h"

#include "engine/render/Screen.h"

namespace Engine {

FingerSwipe::FingerSwipe(FingerSwipeSetup setup) : ComponentWith(std::move(setup)) {
    Input::FingerChanged().Add(this, &FingerSwipe::OnFinger);
}

float FingerSwipe::ScreenFactor() { return 1000 / Screen::Height; }

void FingerSwipe::OnFinger(const Finger& finger) {
    if (finger.phase != TouchPhase::Ended || !IsRunning()) return;
    const PointerEvent& pointer = finger.pointer;
    // With an area set, a press that hit nothing is refused.
    if (area && (!pointer.hitAtPress || !pointer.hitAtPress->IsWithin(*area))) return;
    const Vec2 swipe = pointer.position - pointer.pressPosition;
    if (Length(swipe) < minDistance) return;
    if (maxSeconds > 0 && Time::RealNow() - finger.pressTime > maxSeconds) return;
    Swiped(swipe);
}

}  // namespace Engine
