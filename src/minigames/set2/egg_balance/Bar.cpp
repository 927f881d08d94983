/*
 * Turns the balance bar and reports when it meets a mark. Tips, drifts and taps all go through
 * `TurnTo`, which replaces the turn under way, so one turn at a time moves the shared angle. A tip
 * steps to its tipped angle and hands over to the drift; a tap interrupts either and may end in
 * balance or a fall.
 */
#include "minigames/set2/egg_balance/Bar.h"

namespace EggBalance {

using namespace Tuning;

namespace {

/// Whether a turn in `direction` from `from` has come within `window` of `mark`, or passed it.
bool Reached(float from, float angle, float mark, float window, float direction) {
    // With direction 1, mark 14 and window 1 the edge is 13: a turn from 10 meets it at 13 or
    // beyond, while one that starts at 13 does not.
    const float edge = mark - direction * window;
    return (from - edge) * direction < 0 && (angle - edge) * direction >= 0;
}

}  // namespace

void TapAnimatorController::Activate() {
    if (IsActivated) return;
    IsActivated = true;
    if (OtherAnimator) OtherAnimator->Deactivate();
    SelfAnimator->SetTrigger(TapHintKey::Open);
}

void TapAnimatorController::Deactivate() {
    if (!IsActivated) return;
    SelfAnimator->SetTrigger(TapHintKey::End);
    IsActivated = false;
}

void TapAnimatorController::PlayTapAnim() {
    if (IsActivated) SelfAnimator->SetTrigger(TapHintKey::Tapped);
}

void TapAnimatorController::ForceDeactivate() {
    if (!IsActivated) SelfAnimator->SetTrigger(TapHintKey::End);
}

void EggBalanceBarController::SetAngle(float angle) {
    _angle = angle;
    _rotateParent->SetLocalEuler({0, 0, angle});
}

void EggBalanceBarController::TurnTo(float to, float seconds, std::function<void(float, float)> each,
                                     std::function<void()> done) {
    // `from` stays the turn's start on every frame, so `Reached` holds again on later frames; the
    // callers' shared flags make each report happen once.
    StopTurning();
    const float from = _angle;
    Tween tween = Tween::Value(*_rotateParent, from, to, seconds, [this, from, each](float angle) {
        SetAngle(angle);
        each(from, angle);
    });
    if (done) tween.OnComplete(std::move(done));
}

void EggBalanceBarController::TappedToStart() {
    TapToStart->SetActive(false);
    _leftTapAnimator->Object().SetActive(true);
    _rightTapAnimator->Object().SetActive(true);
}

// The step must be above 0, or the tip repeats without end. With steps of 6, a tipped angle of 14
// and a window under 2, a tip from 0 passes 6 and 12 and stops near 14 on its third turn.
void EggBalanceBarController::BarToUnBalance(bool isLefty, std::function<void()> done) {
    const float direction = isLefty ? 1 : -1;
    const float tipped = isLefty ? _leftyUnbalanceZ : _rightyUnbalanceZ;
    // `Reached` refuses a turn that starts at or past the edge, so this case must be settled
    // before stepping.
    if ((_angle - (tipped - direction * TipWindow)) * direction >= 0) {
        // Already as far over as a tip goes.
        done();
        (isLefty ? _rightTapAnimator : _leftTapAnimator)->Activate();
        return ForceToFail(isLefty);
    }
    auto reached = std::make_shared<bool>(false);
    TurnTo(
        _angle + direction * _changeOffset, TipStepSeconds,
        [this, isLefty, direction, tipped, done, reached](float from, float angle) {
            if (*reached || !Reached(from, angle, tipped, TipWindow, direction)) return;
            *reached = true;
            StopTurning();
            done();
            (isLefty ? _rightTapAnimator : _leftTapAnimator)->Activate();
            ForceToFail(isLefty);
        },
        [this, isLefty, done] { BarToUnBalance(isLefty, done); });
}

void EggBalanceBarController::ForceToFail(bool lefty) {
    const float direction = lefty ? 1 : -1;
    const float fall = lefty ? _zLimitMin : _zLimitMax;
    auto failed = std::make_shared<bool>(false);
    // Time follows distance, so the drift keeps its rate from any start: 26 degrees at 15 a second
    // take about 1.7 seconds.
    TurnTo(fall, std::abs(fall - _angle) / DriftRate, [this, direction, fall, failed](float from, float angle) {
        if (*failed || !Reached(from, angle, fall, DriftWindow, direction)) return;
        *failed = true;
        StopTurning();
        OnFail();
    });
}

void EggBalanceBarController::ChangeBar(bool increase, float amount) {
    _leftTapAnimator->PlayTapAnim();
    _rightTapAnimator->PlayTapAnim();
    // Later tips step by this amount too.
    _changeOffset = amount;
    const float direction = increase ? 1 : -1;
    const float fall = increase ? _zLimitMin : _zLimitMax;
    // Only a turn back toward the middle can meet this mark; one that deepens the lean starts
    // beyond it.
    const float balanced = increase ? _normalMaxLimit : _normalMinLimit;
    auto ended = std::make_shared<bool>(false);
    TurnTo(_angle + direction * amount, TapSeconds, [=, this](float from, float angle) {
        if (*ended) return;
        if (Reached(from, angle, fall, TapWindow, direction)) {
            *ended = true;
            StopTurning();
            return OnFail();
        }
        // Unlike a fall, balance does not stop the turn: the bar finishes the tap's swing.
        if (Reached(from, angle, balanced, TapWindow, direction)) {
            *ended = true;
            _leftTapAnimator->Deactivate();
            _rightTapAnimator->Deactivate();
            OnNormalStage();
        }
    });
}

void EggBalanceBarController::Dispose() {
    // Ends a drift first, so that it cannot report a fall while the bar shrinks away.
    StopTurning();
    _leftTapAnimator->Deactivate();
    _rightTapAnimator->Deactivate();
    Tween::Scale(Object(), Factors{0}, BarGoneSeconds);
}

}  // namespace EggBalance
