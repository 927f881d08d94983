#pragma once

#include "minigames/common/TimeLimit.h"

namespace UnblockMe {

class UnblockMeLevel;

struct TimerSetup {
    Ref<Label> _textMesh;
    Ref<TimeLimit> _limit;  ///< Shows "00:ss" in `_textMesh`, with warnings at 20, 10 and 0 seconds.
    float _seconds = 30;
};

/// The board's clock: it starts at the first touch, buzzes a warning at 20, 10 and 0 seconds left, and loses the
/// level when it runs out.
class UnblockMeTimer final : public ComponentWith<TimerSetup> {
public:
    using ComponentWith::ComponentWith;

    void Initialize(UnblockMeLevel& level);
    /// Stops the clock where it stands.
    void Dispose();
    float SecondsLeft() const { return _limit->SecondsLeft(); }

private:
    void OnWarned(float secondsLeft);
    void OnRanOut();

    Ref<UnblockMeLevel> _level;
};

}  // namespace UnblockMe
