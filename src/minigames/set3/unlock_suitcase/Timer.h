#pragma once

#include "minigames/common/TimeLimit.h"

namespace UnlockSuitcase {

struct TimerSetup {
    Ref<TimeLimit> _limit;  ///< What the countdown shows, on this object.
};

/// One of the lock's two countdowns, which both start at the first touch on a wheel.
class UnlockSuitcaseTimer final : public ComponentWith<TimerSetup> {
public:
    using ComponentWith::ComponentWith;

    /// Shows the whole time, without counting.
    void Initialize();
    void StartCountdown();
    /// Counts no more: the countdown will not run out.
    void Stop() { _limit->Stop(); }
    /// Stops it and shrinks it away.
    void Dispose();

    bool HasStarted() const { return _started; }
    float SecondsLeft() const { return _limit->SecondsLeft(); }
    Event<>& RanOut() const { return _limit->RanOut; }

private:
    void OnFirstFrame() override;

    bool _started = false;
};

}  // namespace UnlockSuitcase
