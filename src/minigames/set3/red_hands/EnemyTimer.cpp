/*
 * Runs the rival's side of a stage from one per-frame update. Setting a stage starts the clock and
 * fixes the attacker, which decides whether a frame sweeps the dodge marker or counts towards a
 * strike. Both paths report through events and keep a flag for the state they are in. The strike
 * stops the clock by itself, while the sweep runs on until a reset or a new stage.
 */
#include "minigames/set3/red_hands/EnemyTimer.h"

namespace RedHands {

void RedHands_EnemyTimer::InitTimer() {
    _direction = 1;
    currentTime = 0;
    // The marker starts at a drawn place, so the dodge band can't be timed by counting from the
    // stage's start.
    currentPercentage = float(Chance().Below(100));
    attackAtTimeGenerated = _attackAtTime + Chance().Range(_attackRandomLow, _attackRandomHigh);
}

void RedHands_EnemyTimer::SetStage(RedHandsChar attacker) {
    timerActivated = true;
    InitTimer();
    _attacker = attacker;
}

void RedHands_EnemyTimer::ResetTimer() {
    currentTime = 0;
    timerActivated = false;
    willDodge = false;
    willAttack = false;
}

bool RedHands_EnemyTimer::IsInsideDodgeArea() const {
    return _dodgeAreaStartPercentage < currentPercentage &&
           currentPercentage < _dodgeAreaStartPercentage + _dodgeAreaLongPercentage;
}

void RedHands_EnemyTimer::OnFrame() {
    if (!timerActivated) return;
    if (_attacker == RedHandsChar::Player) {
        SweepBand();
    } else {
        CountToStrike();
    }
}

void RedHands_EnemyTimer::SweepBand() {
    // The marker turns once past an end, unclamped, so it may overshoot by one frame's step.
    currentPercentage += Time::Delta() * _timerSpeedMultipler * _direction;
    // The direction is tested along with the bound, so a marker that turned at 100.8 and is still
    // above 100 a frame later isn't turned again.
    if (_direction > 0 && currentPercentage > 100) {
        _direction = -1;
    } else if (_direction < 0 && currentPercentage < 0) {
        _direction = 1;
    }
    const bool inside = IsInsideDodgeArea();
    if (willDodge && !inside) {
        willDodge = false;
        SetHandPosition(false);
    } else if (!willDodge && inside) {
        willDodge = true;
        SetHandPosition(true);
    }
}

void RedHands_EnemyTimer::CountToStrike() {
    currentTime += Time::Delta();
    if (!willAttack) {
        if (currentTime > attackAtTimeGenerated) {
            // The count restarts here, so the second wait runs from the warning and not from the
            // stage's start.
            currentTime = 0;
            ReadyToAttack();
            willAttack = true;
        }
    } else if (currentTime > _attackAfterWarningGap) {
        willAttack = false;
        currentTime = 0;
        // The clock is switched off after the listeners have run, so a stage set from inside this
        // event would be stopped at once; a new stage has to come later.
        NowAttacking();
        timerActivated = false;
    }
}

}  // namespace RedHands
