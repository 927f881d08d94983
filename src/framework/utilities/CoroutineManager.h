#pragma once

#include "engine/Engine.h"

/// Ready-made waiting routines. Start one on a component of your own, or `co_await` it inside a routine.
class CoroutineManager final : public Component {
public:
    using Condition = std::function<bool()>;

    /// The one in the current scene, made on first use.
    static CoroutineManager& Instance();

    /// Counts scaled frame time from the frame it starts in; an interrupt ends it early.
    static Routine WaitForSecondsCoroutine(float duration, Condition interruptCondition = {});
    static Routine WaitForFramesCoroutine(int delayInFrames);
    /// The action runs after the wait, even one that an interrupt cut short.
    static Routine RunDelayedCoroutine(float delayInSeconds, Action action, Condition interruptCondition = {});
    static Routine RunDelayedInFramesCoroutine(Action action, int delayInFrames);
    /// Calls `lerpAction` with 0 first and exactly 1 last, the values between following the frame time; an interrupt
    /// ends it with `completedAction` and no final 1.
    static Routine LerpCoroutine(std::function<void(float)> lerpAction, Action completedAction,
                                 Condition interruptCondition, float durationInSeconds, bool useFixedUpdate = false);

private:
    void OnCreate() override;

    static inline Static<Ref<CoroutineManager>> _instance;
};

/// Raises its event when the animation that it sits under reaches its shot.
class AnimEventTrigger final : public Component {
public:
    void ShootBall() { _animEventShootBall(); }

    Event<> _animEventShootBall;
};
