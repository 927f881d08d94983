#pragma once

#include "minigames/common/Game.h"

struct GlassBridgeCountDownSetup {
    Ref<Panel> _circularBar;
    Ref<Label> _timerText;
    /// The warning look of the last ten seconds, switched off until then.
    Ref<Animator> _animator;
};

/// A time limit shown as a dial that empties and the seconds left. It counts only while its owner sets `StartCount`,
/// and says once when the time has run out.
class GlassBridgeCountDown final : public ComponentWith<GlassBridgeCountDownSetup> {
public:
    static constexpr float WarningSeconds = 10;

    using ComponentWith::ComponentWith;

    /// Fills the dial with `time` seconds, without starting the count. A countdown that has run out once stays done:
    /// it counts on, but says so no more.
    void Initialize(float time);
    float RemainingTime() const { return _remainingTime; }

    /// The owner sets it to count and clears it to pause; the countdown clears it when the time runs out.
    bool StartCount = false;
    Event<> OnTimeComplete;

private:
    void OnFrame() override;
    /// Never less than nothing, though the count may go on below it.
    void Show(float seconds);

    float _remainingTime = 0;
    float _timeLimit = 0;
    bool _complete = false;
};

/// The dial and its label in a pill, at `place` on the canvas.
GlassBridgeCountDown& AddGlassBridgeCountDown(Canvas& canvas, const Place& place);
