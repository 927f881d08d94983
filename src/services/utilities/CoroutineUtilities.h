#pragma once

#include "engine/Engine.h"

/// A component that only hosts routines, for services that have no component of their own.
class CoroutineRunner final : public Component {};

/// Delayed calls that live on a host component and end with it.
class CoroutineUtilities {
public:
    static Task DoAfterSeconds(Component& host, float time, Action onComplete);
    static Task DoAfterSecondsRealtime(Component& host, float time, Action onComplete);
    /// Tests the condition now and then once a frame.
    static Task DoAfterCondition(Component& host, std::function<bool()> condition, Action onComplete);
};
