/*
 * Runs a round of throws against the clock. The first press starts the countdown and the side
 * figures; after that BringStick readies a stick and turns the swipe on, and Throw turns it off,
 * lets the stick go and sends for the next. Running out of sticks or of time both lead to
 * FinishTheGame. There _finished stops new sticks at once, while _judged, set later by Finishing,
 * closes the score, so sticks still in flight count.
 */
#include "minigames/set3/tuho/TuhoController.h"

#include "minigames/common/Resting.h"
#include "minigames/set3/tuho/Tuning.h"

namespace Tuho {

void TuhoController::Begin() {
    _genericInputHandler->FirstPress.Add(this, &TuhoController::OnFirstTouch);
    for (const auto& stick : _sticks) {
        stick->HitHole.Add(this, [this, stick](HoleTrigger& hole) {
            // The points go in first: OnScore raises Scored, and ScoreParticleCheck then reads the
            // new total.
            StickHitTo_Score(hole.Score());
            hole.OnScore();
        });
        stick->HitGround.Add(this, &TuhoController::StickHitTo_Ground);
    }
    for (const auto& hole : _holes) hole->Scored.Add(this, &TuhoController::ScoreParticleCheck);
    if (!_sticks.empty()) _sticks.front()->Object().SetActive(true);
    _tutorial->SetActive(true);
    _readyMark->SetActive(false);
    _scoreText->text = fmt::format("{:03}", 0);
}

void TuhoController::OnFirstTouch() {
    _genericInputHandler->FirstPress.Remove(this, &TuhoController::OnFirstTouch);
    _tutorialText->text = _throwHint;
    _timer->Activate();
    _timer->SetTimer(0, _gameTime, true);
    _clock = Every(1, 1, [this] { CountTime(); });
    _animatedSticks->ThrowStick_Start();
    TakeStick();
}

void TuhoController::TakeStick() {
    // Also called after the last throw, when the index reaches the list's size and the round ends
    // without waiting for the clock.
    if (++_currentStickIndex < int(_sticks.size())) {
        Start(BringStick(_currentStickIndex));
    } else {
        FinishTheGame();
    }
}

Routine TuhoController::BringStick(int index) {
    co_await Seconds(_nextStickTime);
    // The round may have ended while this stick was on its way: then it stays in the quiver.
    if (_finished) co_return;
    _currentStick = _sticks[std::size_t(index)];
    _currentStick->Object().SetActive(true);
    PlayerControl_Enabled();
}

void TuhoController::Throw(Vec2 delta) {
    const Vec2 p = delta * FingerSwipe::ScreenFactor();
    // Too weak a swipe returns before control is dropped, so the same stick waits for another try.
    if (Length(p) < _minPowerForThrow || !_currentStick) return;
    _tutorial->SetActive(false);
    PlayerControl_Disabled();
    const SceneObject& self = Object();
    const Vec3 force = _forward.Of(p.y) * self.Forward() + _side.Of(p.x) * self.Right() + _up.Of(p.y) * self.Up();
    _currentStick->Throw(force);
    // Comes after the push, so that Finishing, started from here on the last stick, finds it in
    // flight and waits for it.
    TakeStick();
    VibrationManager::Vibrate(HapticTypes::Selection);
}

void TuhoController::StickHitTo_Score(int score) {
    // Once the result is taken, the score shown is the one judged.
    if (_judged) return;
    const bool wasShort = _currentScore < Tuning::WinningScore;
    _currentScore += score;
    _scoreText->text = fmt::format("{:03}", _currentScore);
    if (wasShort && _currentScore >= Tuning::WinningScore) ReachedWinningScore();
    VibrationManager::Vibrate(HapticTypes::Success);
}

void TuhoController::StickHitTo_Ground() { VibrationManager::Vibrate(HapticTypes::HeavyImpact); }

void TuhoController::CountTime() {
    if (_finished) return;
    // With a game time of 30, the thirtieth tick ends the round, and the timer is still set to 30
    // of 30 below.
    if (++_secondsPassed >= _gameTime) {
        _timer->DeActivate();
        FinishTheGame();
    }
    _timer->SetTimer(_secondsPassed, _gameTime, true);
}

void TuhoController::ScoreParticleCheck() {
    if (_judged || _currentScore < 100 || _scoreParticles.empty()) return;
    SceneObject& particles = *_scoreParticles[std::size_t(_scoreParticleCounter++) % _scoreParticles.size()];
    // Switched off first because the effect plays on being enabled: one left active would not
    // burst again.
    particles.SetActive(false);
    particles.SetActive(true);
}

void TuhoController::FinishTheGame() {
    // The last throw and the clock can both get here; only the first call goes on.
    if (std::exchange(_finished, true)) return;
    _animatedSticks->ThrowStick_Stop();
    _clock.Stop();
    PlayerControl_Disabled();
    Start(Finishing());
}

/// The sticks still in the air are waited for, until each has scored or lies still, or for a few seconds at most;
/// then the result is taken, and the score stands.
Routine TuhoController::Finishing() {
    Resting rest{{.speed = Tuning::StillSpeed, .seconds = Tuning::SettleSeconds}};
    rest.Watch();
    while (true) {
        // Stays -1 when no thrown stick can still score, which ends the wait at once; a motionless
        // one that can gives 0 and is left to Resting.
        float fastest = -1;
        for (const auto& stick : _sticks) {
            if (stick->Thrown() && stick->IsActivated()) fastest = std::max(fastest, stick->Speed());
        }
        if (fastest < 0 || rest.Step(fastest, Time::Delta()) != Resting::Rest::Moving) break;
        co_await NextFrame();
    }
    // A hit during this pause still counts, since _judged is set only after it.
    co_await Seconds(Tuning::FinishingSeconds);
    _judged = true;
    _success = _currentScore >= Tuning::WinningScore;
    OnFinish();
    Finish(_success);
}

void TuhoController::PlayerControl_Enabled() {
    // The flag keeps Throw subscribed at most once, so one swipe is handled once.
    if (std::exchange(_controlled, true)) return;
    _swipe->Swiped.Add(this, &TuhoController::Throw);
    _readyMark->SetActive(true);
}

void TuhoController::PlayerControl_Disabled() {
    if (!std::exchange(_controlled, false)) return;
    _swipe->Swiped.Remove(this, &TuhoController::Throw);
    _readyMark->SetActive(false);
}

}  // namespace Tuho
