/*
 * Wraps a wait and a callback in a routine and starts it on the host, which returns the task to
 * the caller. An empty onComplete is allowed and is skipped after the wait.
 */
#include "services/utilities/CoroutineUtilities.h"

namespace {

Routine AfterGameTime(float time, Action onComplete) {
    co_await Seconds(time);
    if (onComplete) onComplete();
}

Routine AfterRealTime(float time, Action onComplete) {
    co_await RealSeconds(time);
    if (onComplete) onComplete();
}

Routine AfterCondition(std::function<bool()> condition, Action onComplete) {
    // The reference stays valid during the wait because condition is a by-value parameter, kept in
    // the routine's own frame.
    co_await Until([&condition] { return condition(); });
    if (onComplete) onComplete();
}

}  // namespace

Task CoroutineUtilities::DoAfterSeconds(Component& host, float time, Action onComplete) {
    return host.Start(AfterGameTime(time, std::move(onComplete)));
}

Task CoroutineUtilities::DoAfterSecondsRealtime(Component& host, float time, Action onComplete) {
    return host.Start(AfterRealTime(time, std::move(onComplete)));
}

Task CoroutineUtilities::DoAfterCondition(Component& host, std::function<bool()> condition, Action onComplete) {
    return host.Start(AfterCondition(std::move(condition), std::move(onComplete)));
}
