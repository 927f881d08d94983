/*
 * Provides waiting and interpolating routines that advance once per frame or physics step. The
 * delayed runs await the plain waits and then call their action, so they inherit the timing of
 * those waits. The routines use no manager state; the instance exists only as a shared component
 * to start them on.
 */
#include "framework/utilities/CoroutineManager.h"

CoroutineManager& CoroutineManager::Instance() {
    if (!*_instance) {
        auto& manager = World::Current().Root().AddChild("CoroutineManager").Add<CoroutineManager>();
        *_instance = manager;
    }
    return **_instance;
}

void CoroutineManager::OnCreate() {
    // A second manager removes its whole object, not just the component, and leaves the registered
    // one in place.
    if (*_instance && _instance->Get() != this) return Object().Destroy();
    *_instance = this;
}

Routine CoroutineManager::WaitForSecondsCoroutine(float duration, Condition interruptCondition) {
    float elapsed = 0;
    while (true) {
        // Added before the first wait, so the starting frame counts. With 0.05 s and frames of
        // 0.02 s, the sum goes 0.02, 0.04, 0.06 and the routine ends on the third frame after the
        // start. Even a duration of zero waits one frame.
        elapsed += Time::Delta();
        if (interruptCondition && interruptCondition()) co_return;
        co_await NextFrame();
        if (elapsed >= duration) co_return;
    }
}

Routine CoroutineManager::WaitForFramesCoroutine(int delayInFrames) {
    // Zero or a negative count ends without waiting.
    for (int i = 0; i < delayInFrames; ++i) co_await NextFrame();
}

Routine CoroutineManager::RunDelayedCoroutine(float delayInSeconds, Action action, Condition interruptCondition) {
    co_await WaitForSecondsCoroutine(delayInSeconds, std::move(interruptCondition));
    if (action) action();
}

Routine CoroutineManager::RunDelayedInFramesCoroutine(Action action, int delayInFrames) {
    co_await WaitForFramesCoroutine(delayInFrames);
    if (action) action();
}

Routine CoroutineManager::LerpCoroutine(std::function<void(float)> lerpAction, Action completedAction,
                                        Condition interruptCondition, float durationInSeconds, bool useFixedUpdate) {
    if (!lerpAction) {
        Log::Error("LerpCoroutine --> lerpAction cannot be null!");
        // Ends without calling `completedAction`.
        co_return;
    }
    const auto complete = [&completedAction] {
        if (completedAction) completedAction();
    };
    // Keeps the division below from dividing by zero; here the action gets 1 without a 0 before
    // it.
    if (durationInSeconds <= 0) {
        lerpAction(1);
        complete();
        co_return;
    }
    for (float value = 0;;) {
        if (interruptCondition && interruptCondition()) {
            complete();
            co_return;
        }
        lerpAction(value);
        value += Time::Delta() / durationInSeconds;
        if (useFixedUpdate) {
            co_await NextPhysicsStep();
        } else {
            co_await NextFrame();
        }
        // Overshoot is replaced by exactly 1: with 0.5 s and frames of 0.2 s the action gets 0,
        // 0.4, 0.8, then 1 instead of 1.2.
        if (value >= 1) {
            lerpAction(1);
            complete();
            co_return;
        }
    }
}
