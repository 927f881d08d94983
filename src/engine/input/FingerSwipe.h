#pragma once

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

struct FingerSwipeSetup {
    float minDistance = 60;  ///< Pixels from press to release; anything shorter is a tap.
    /// Seconds from press to release; 0 takes any. A thumb flicks, but a mouse drags, and both should count.
    float maxSeconds = 0;
    /// Only fingers that came down on this object or on one below it; empty takes them from anywhere.
    Ref<SceneObject> area;
};

/// Tells of each finger that lifted far enough from where it came down. It hears no finger while it is disabled.
class FingerSwipe final : public ComponentWith<FingerSwipeSetup> {
public:
    explicit FingerSwipe(FingerSwipeSetup setup = {});

    /// How many thousandths of the screen's height a pixel is: scales a swipe to the screen, whatever its resolution.
    static float ScreenFactor();

    /// With the swipe in screen pixels, from where the finger came down to where it lifted.
    Event<Vec2> Swiped;

private:
    void OnFinger(const Finger& finger);
};

}  // namespace Engine
