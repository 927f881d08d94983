/*
 * Runs a level from the drawn code to the win or the loss, moved on by events and cues. The
 * camera's arrival opens a stage, turned wheels are checked against the code, a finished stage
 * plays its latch, and the latch's cue sends the camera on. After the second stage the camera's
 * last arrival starts the trunk, the key and the door, whose end is the win. A countdown can end
 * the game in between, so the later steps check HasOutcome before they go on.
 */
#include "minigames/set3/unlock_suitcase/Rules.h"

#include "art/Palette.h"
#include "minigames/set3/unlock_suitcase/Tuning.h"

namespace UnlockSuitcase {

using namespace Tuning;

void UnlockSuitcaseLevel::Prepare(int) {
    _correctOrder.clear();
    for (int i = 0; i < CodeLength; ++i) {
        // Each draw is independent, so a symbol can come up more than once: with the pool of
        // three, six places must repeat some.
        _correctOrder.push_back(_allPossibilities[std::size_t(Chance().Below(int(_allPossibilities.size())))]);
    }
    _card->Initialize(_correctOrder);
    for (const auto& timer : _timers) {
        timer->Initialize();
        timer->RanOut().Add(this, &UnlockSuitcaseLevel::OnTimeOut);
    }
    Stage1Complete.Add(this, &UnlockSuitcaseLevel::OnStage1Complete);
    Stage2Complete.Add(this, &UnlockSuitcaseLevel::OnStage2Complete);
    _environmentAnims->Initialize();
}

void UnlockSuitcaseLevel::Begin() {
    _cameraAnimEventTriggerDetector->AnimEventOccured.Add(this, &UnlockSuitcaseLevel::OnCameraEvent);
    _cameraAnimator->SetTrigger(CameraKey::Move1);
}

void UnlockSuitcaseLevel::End() {
    _environmentAnims->Dispose();
    _cameraAnimEventTriggerDetector->AnimEventOccured.Remove(this, &UnlockSuitcaseLevel::OnCameraEvent);
}

// With six wheels half is 3, so stage 0 has wheels 0 to 2 and stage 1 has wheels 3 to 5. The first
// stage's wheels must therefore come first in the list.
std::span<const Ref<UnlockSuitcaseWheel>> UnlockSuitcaseLevel::WheelsOf(int stage) const {
    const std::size_t half = _wheels.size() / 2;
    return std::span{_wheels}.subspan(std::size_t(stage) * half, half);
}

void UnlockSuitcaseLevel::OnCameraEvent(const std::string& name) {
    // Once the time has run out, the lock goes no further.
    if (HasOutcome()) return;
    // A name that does not parse becomes -1, which matches no cue and falls through to the
    // default.
    switch (ParseEnum<CameraCue>(name).value_or(CameraCue(-1))) {
        case CameraCue::CameraSet1:
            _tutorial->ShowTutorial(0);
            StartStage1();
            break;
        case CameraCue::CameraSet2: StartStage2(); break;
        case CameraCue::EndComplete:
            // Subscribed before the animations start, so that the cue at their end finds its
            // listener.
            _environmentAnims->FullComplete.Add(this, &UnlockSuitcaseLevel::OnFullComplete);
            _environmentAnims->PlayEndAnims();
            break;
        default: break;
    }
}

void UnlockSuitcaseLevel::StartStage(int stage) {
    for (const auto& wheel : WheelsOf(stage)) {
        wheel->Initialize();
        wheel->Selected.Add(this, &UnlockSuitcaseLevel::FirstInput);
        wheel->Turned.Add(this, &UnlockSuitcaseLevel::OnWheelTurned);
    }
}

bool UnlockSuitcaseLevel::Shows(int stage) const {
    const auto wheels = WheelsOf(stage);
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        // The code is one list for both stages: in stage 1, wheel 1 is checked against place 1 * 3
        // + 1 = 4.
        if (wheels[i]->CurrentShape().GetShapeWrapper() != _correctOrder[std::size_t(stage) * wheels.size() + i])
            return false;
    }
    return true;
}

void UnlockSuitcaseLevel::OnWheelTurned() {
    if (HasOutcome()) return;
    if (!_stage1Completed) {
        if (Shows(0)) CompleteStage(0);
        return;
    }
    if (!_stage2Completed && Shows(1)) CompleteStage(1);
}

void UnlockSuitcaseLevel::CompleteStage(int stage) {
    bool& completed = stage == 0 ? _stage1Completed : _stage2Completed;
    // The flag is set before the event goes out, so a second call does nothing and the latch is
    // triggered once.
    if (std::exchange(completed, true)) return;
    for (const auto& wheel : WheelsOf(stage)) {
        wheel->Turned.Remove(this, &UnlockSuitcaseLevel::OnWheelTurned);
        wheel->Dispose();
    }
    stage == 0 ? Stage1Complete() : Stage2Complete();
}

void UnlockSuitcaseLevel::FirstInput() {
    // Once only, however many wheels are hooked up to it: a second start would give the second stage a fresh 30 s.
    if (std::exchange(_firstInput, true)) return;
    for (const auto& wheel : _wheels) wheel->Selected.Remove(this, &UnlockSuitcaseLevel::FirstInput);
    _tutorial->Finish();
    _hint->SetActive(false);
    // Both countdowns start here with the same length, so time spent on the first stage is gone
    // from the second's as well.
    for (const auto& timer : _timers) timer->StartCountdown();
}

void UnlockSuitcaseLevel::OnStage1Complete() {
    _environmentAnims->Stage1.Add(this, &UnlockSuitcaseLevel::OnStage1Played);
    _environmentAnims->Stage1Anim();
}

void UnlockSuitcaseLevel::OnStage2Complete() {
    // The lock is open: nothing may run out while the latch plays.
    _timers[1]->Stop();
    _environmentAnims->Stage2.Add(this, &UnlockSuitcaseLevel::OnStage2Played);
    _environmentAnims->Stage2Anim();
}

void UnlockSuitcaseLevel::OnStage1Played() {
    _environmentAnims->Stage1.Remove(this, &UnlockSuitcaseLevel::OnStage1Played);
    if (HasOutcome()) return;
    _timers[0]->Dispose();
    _cameraAnimator->SetTrigger(CameraKey::Move2);
}

void UnlockSuitcaseLevel::OnStage2Played() {
    _environmentAnims->Stage2.Remove(this, &UnlockSuitcaseLevel::OnStage2Played);
    if (HasOutcome()) return;
    _timers[1]->Dispose();
    _cameraAnimator->SetTrigger(CameraKey::End);
}

void UnlockSuitcaseLevel::OnFullComplete() {
    _environmentAnims->FullComplete.Remove(this, &UnlockSuitcaseLevel::OnFullComplete);
    if (HasOutcome()) return;
    _confetti->Play();
    Won(WinSeconds);
}

void UnlockSuitcaseLevel::OnTimeOut() {
    // The countdowns start together and may reach zero together; a second call ends here, so the
    // loss is told once.
    if (HasOutcome()) return;
    // The first countdown to run out ends the game; the other says nothing more.
    for (const auto& timer : _timers) timer->Stop();
    // This takes in the wheels of both stages, so a wheel's Dispose must bear being called before
    // its Initialize or a second time.
    for (const auto& wheel : _wheels) wheel->Dispose();
    _tutorial->Finish();
    _lock->SetTrigger(LockKey::Jammed);
    _timeUp->Say("Time's up!", Palette::Coral, std::nullopt);
    Lost(LossSeconds);
}

}  // namespace UnlockSuitcase
