/*
 * Runs the stages in order: a stage is laid, a throw starts a short wait, and then the clock and
 * the stones open together. Picking the last stone in time stops the clock and, after a pause,
 * lays the next stage; running out of time ends the game. Both waits are routines, so play moves
 * on by events and callbacks and not by a check on every frame.
 */
#include "minigames/set2/jacks/Rules.h"

#include "minigames/set2/jacks/Tuning.h"

namespace Jacks {

using namespace Tuning;

void JacksGameplay::InitGameplay() {
    _timer->Initialize(*this);
    _ground->Initialize(*this);
    _button->Clicked.Add(this, &JacksGameplay::PlayStage);
    _button->SetEnabled(false);
    SetNewStage();
}

void JacksGameplay::SetNewStage() {
    // The index starts at -1, so the first call lays stage 0; with four stages, the call after the
    // fourth clear reaches 4 and wins.
    if (++stageIndex == int(_stages.size())) {
        Finish(true);
        return;
    }
    currentStage = _stages[std::size_t(stageIndex)];
    _ground->SetGround(currentStage.stonesOnGround);
    _timer->timeForStage = currentStage.stageDuration;
    // A duration equal to `BallSpeedLead` would divide by zero, and a shorter one would give a
    // negative speed.
    _ball->SetAnimSpeed(BallSpeedSeconds / (currentStage.stageDuration - BallSpeedLead));
    _buttonAnimator->SetTrigger(ThrowButtonKey::Show);
    // The button takes a throw again whenever it shows: every stage can be thrown, not only the first.
    _button->SetEnabled(true);
    _thrown = false;
    StageShown(stageIndex);
}

void JacksGameplay::PlayStage() {
    if (_thrown || HasOutcome()) return;
    _thrown = true;
    VibrationManager::Vibrate(HapticTypes::SoftImpact);
    _buttonAnimator->SetTrigger(ThrowButtonKey::Hide);
    _button->SetEnabled(false);
    _ball->ThrowBall();
    Thrown();
    Start(OpenStage());
}

Routine JacksGameplay::OpenStage() {
    co_await Seconds(ThrowSeconds);
    _timer->Run();
    _ground->SetCollectable(true);
}

void JacksGameplay::AllStonesCollected() {
    // At zero the outcome is the timer's to report, so a last pick that late clears nothing.
    if (_timer->CurrentTime() <= 0) return;
    _ball->SetAnimSpeed(1);
    _timer->Stop();
    _timer->SetBallPosition(0);
    StageCleared();
    Start(NextStage());
}

Routine JacksGameplay::NextStage() {
    co_await Seconds(NextStageSeconds);
    VibrationManager::Vibrate(HapticTypes::Success);
    SetNewStage();
}

void JacksGameplay::TimeIsOver() {
    if (HasOutcome()) return;
    _ball->SetAnimSpeed(1);
    _ground->SetCollectable(false);
    Finish(false);
}

void JacksGameplay::ShowTutorial() {
    if (tutorShown) return;
    _ball->Stop();
    _timer->SetWorking(false);
    _tutorial->SetActive(true);
}

void JacksGameplay::HideTutorial() {
    if (tutorShown) return;
    _ball->Continue();
    // Before the clock first runs there is nothing to go on with.
    if (_timer->CurrentTime() > 0) _timer->SetWorking(true);
    _tutorial->SetActive(false);
    tutorShown = true;
}

}  // namespace Jacks
