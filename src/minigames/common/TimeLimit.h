#pragma once

#include "minigames/common/Game.h"

/// The pulse of a time limit running short.
NAMED_ENUM(TimeLimitKey, Warning)

/// How a time limit writes the seconds left.
enum class TimeFormat {
    TwoDecimals,   ///< " 07.25"
    Hundredths,    ///< "07.25"
    WholeSeconds,  ///< "8", rounded up, so that "0" shows only when the time is out
    Clock,         ///< "00:08": the whole seconds left, cut, so that "00:00" shows only when the time is out
    ShortClock,    ///< "00:8": as `Clock`, with no leading zero on the seconds
};

struct TimeLimitSetup {
    Ref<Label> _label;
    Ref<Panel> _dial;  ///< Optional: its fill runs from full to empty.
    /// Optional: switched on for the last `_warningSeconds`, with the look of a time running short.
    Ref<Animator> _warning;
    TimeFormat _format = TimeFormat::TwoDecimals;
    float _warningSeconds = 10;
    /// Seconds left at which `Warned` is raised as the count passes them.
    std::vector<float> _warnings;
    /// The label's colour once fewer than `_warningSeconds` are left; none keeps it.
    std::optional<Color> _lateColor;
};

/// Counts a level's time down in the game's seconds, shows what is left and says once when it has run out. It
/// counts only between `Run` and `Pause`, `Stop` or the end.
class TimeLimit : public ComponentWith<TimeLimitSetup> {
public:
    using ComponentWith::ComponentWith;

    /// Fills the limit with `seconds` and shows them, without counting. A limit that has run out says so no more: run
    /// again, it counts on below nothing.
    void Initialize(float seconds);
    /// Fills the limit with `seconds` and counts them down.
    void Run(float seconds) {
        Initialize(seconds);
        Resume();
    }
    void Pause() { _counting = false; }
    void Resume() { _counting = true; }
    /// Stops counting until the next `Initialize` or `Run`: the limit will not run out.
    void Stop() { _counting = false, _stopped = true; }

    bool IsCounting() const { return _counting; }
    bool HasRunOut() const { return _ranOut; }
    float SecondsLeft() const { return std::max(_secondsLeft, 0.0f); }
    float Limit() const { return _limit; }

    /// Once, when the time has run out.
    Event<> RanOut;
    /// As the count passes one of the setup's warnings, with its seconds.
    Event<float> Warned;

protected:
    void OnFrame() override;
    float RawSecondsLeft() const { return _secondsLeft; }

private:
    void Show();

    float _secondsLeft = 0;
    float _limit = 0;
    bool _counting = false;
    bool _stopped = false;
    bool _ranOut = false;
};

/// The glass bridge's limit, under its own names: `StartCount` runs and pauses it, `OnTimeComplete` says it ran out.
class GlassBridgeCountDown final : public TimeLimit {
public:
    static constexpr float WarningSeconds = 10;

    using TimeLimit::TimeLimit;

    /// Below nothing once a second run goes on past the end.
    float RemainingTime() const { return RawSecondsLeft(); }
    /// Whether it counts: it stops by itself when the time runs out.
    bool StartCount() const { return IsCounting(); }
    /// Counts on, or pauses.
    void SetStartCount(bool count) { count ? Resume() : Pause(); }
    Event<>& OnTimeComplete = RanOut;
};

/// A dial that empties beside the seconds left with two decimals, in a cream pill; it pulses red in the last ten.
template <class Limit = TimeLimit>
Limit& AddDialTimeLimit(Canvas& canvas, const Place& place, TimeFormat format = TimeFormat::TwoDecimals);
/// "00:ss" in a cream pill, with warnings at 20, 10 and 0 seconds, red in the last ten; or in another clock's format.
TimeLimit& AddClockTimeLimit(Canvas& canvas, const Place& place, TimeFormat format = TimeFormat::Clock);
