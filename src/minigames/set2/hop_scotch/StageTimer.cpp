/*
 * Runs a row's countdown as a tween on the timer's own object and raises OnTimerCompleted when it
 * ends.
 */
#include "minigames/set2/hop_scotch/StageTimer.h"

namespace HopScotch {

std::string HopScotchStageTimer::Format(float seconds) {
    return fmt::format(" {:02}", int(std::lround(std::max(seconds, 0.0f))));
}

void HopScotchStageTimer::SetTimer(float timer) {
    // Ends the last row's countdown first, so that it can't run out during this one.
    Tween::CancelAll(Object());
    Object().SetActive(true);
    _timer = timer;
    _timerText->text = Format(_timer);
    // The tween only gives the duration; the shown time is counted in _timer.
    Tween::Value(Object(), timer, 0, timer)
        .OnUpdate([this](float) {
            _timer -= Time::Delta();
            _timerText->text = Format(_timer);
        })
        .OnComplete([this] {
            _timerText->text = Format(0);
            OnTimerCompleted();
        });
}

void HopScotchStageTimer::StopTimer() {
    Tween::CancelAll(Object());
    Object().SetActive(false);
}

}  // namespace HopScotch
