#pragma once

#include "minigames/common/Game.h"

namespace HopScotch {

struct StageTimerSetup {
    Ref<Label> _timerText;
};

/// The countdown of a row, on its own object, which shows only while it counts.
class HopScotchStageTimer final : public ComponentWith<StageTimerSetup> {
public:
    using ComponentWith::ComponentWith;

    /// When a countdown has run out.
    Event<> OnTimerCompleted;

    /// Shows the countdown and starts it.
    void SetTimer(float timer);
    void StopTimer();
    float SecondsLeft() const { return std::max(_timer, 0.0f); }

    /// A space, then the seconds left to the nearest whole one in at least two digits, never below nothing.
    static std::string Format(float seconds);

private:
    float _timer = 0;
};

}  // namespace HopScotch
