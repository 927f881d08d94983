/*
 * Runs the two stages by reacting to events from the start button, the sequencer, the countdown
 * and the camera. A start press plays the stage's colours with touches shut off; the end of
 * playback opens them and soon lets the countdown run. The first success sets up the second stage,
 * and the second one opens the doors for the win. A wrong press or a spent countdown loses.
 * _expectsPresses and the stored _resume task keep a late callback from restarting the countdown
 * once a stage is over.
 */
#include "minigames/set3/simon_memory/Rules.h"

#include "art/Palette.h"
#include "minigames/set3/simon_memory/Tuning.h"

namespace MiniGames::SimonMemory_Minigame::SimonMemoryScripts {

using namespace Tuning;

void SimonMemoryGameplayManager::Prepare(int levelIndex) {
    // Past the last record the levels start over, as every game's do.
    const MemoryLevel& level = LevelAt(_levelData, levelIndex);
    // The position in this list is the stage number that StartSequencer counts with, so stage1
    // comes first.
    Initialize({{ColorsOf(level.stage1)}, {ColorsOf(level.stage2)}}, levelIndex);
}

void SimonMemoryGameplayManager::Initialize(const std::vector<ColorMemoryList>& lists, int) {
    _colorMemoryLists = lists;
    _startButton->OnPressed.Add(this, &SimonMemoryGameplayManager::StartSequencer);
    _colorMemorySequencer->Initialize();
    // Running and pausing at once gives the countdown its full 30 seconds but holds it until the
    // first sequence has been shown.
    _timerBehaviour->StartTimer();
    _timerBehaviour->PauseTimer();
    _timerBehaviour->RanOut().Add(this, &SimonMemoryGameplayManager::OnTimeOut);
    _colorMemorySequencer->OnSequenceStart.Add(this, &SimonMemoryGameplayManager::OnSequenceStart);
    _colorMemorySequencer->OnSequenceEnd.Add(this, &SimonMemoryGameplayManager::OnSequenceEnd);
    _colorMemorySequencer->OnSuccess.Add(this, &SimonMemoryGameplayManager::OnSuccess);
    _colorMemorySequencer->OnFail.Add(this, &SimonMemoryGameplayManager::OnFail);
}

void SimonMemoryGameplayManager::Begin() {
    _cameraCues->AnimEventOccured.Add(this, &SimonMemoryGameplayManager::OnCameraCue);
}

void SimonMemoryGameplayManager::End() {
    // Only the game's own: the screens around it have tweens of their own running.
    Tween::CancelAllWithin(Game().Object());
}

void SimonMemoryGameplayManager::SetRaycaster(bool enabled) {
    _raycaster = enabled;
    for (const auto& button : _colorMemorySequencer->Buttons()) button->Reachable = enabled;
    _startButton->Reachable = enabled;
}

void SimonMemoryGameplayManager::StartSequencer() {
    if (HasOutcome()) return;
    _hint->SetActive(false);
    // OnSuccess clears this after the first stage but not after the second, so _stage can't run
    // past the two lists.
    _startButton->Disabled = true;
    // _stage still counts the stages started before this one, so it is 0 for the first list and 1
    // for the second; the increment comes after.
    _colorMemorySequencer->SetMemoryColorsList(_colorMemoryLists[std::size_t(_stage)].MemoryColors);
    _colorMemorySequencer->StartSequence();
    ++_stage;
}

void SimonMemoryGameplayManager::OnSequenceStart() {
    _cameraAnimator->SetTrigger(CameraKey::Lean);
    SetRaycaster(false);
}

void SimonMemoryGameplayManager::OnSequenceEnd() {
    SetRaycaster(true);
    _expectsPresses = true;
    _resume.Stop();
    _resume = After(ReturnSeconds, [this] {
        _cameraAnimator->SetTrigger(CameraKey::Back);
        // A stage may be done within these moments: then the countdown stays paused.
        if (_expectsPresses) _timerBehaviour->ResumeTimer();
    });
}

void SimonMemoryGameplayManager::OnSuccess() {
    _expectsPresses = false;
    _stageTextMesh->text = std::to_string(_stage) + "/2";
    _colorMemorySequencer->ResetAllButtons();
    if (!_completed) {
        _colorMemorySequencer->Reset();
        // The fill position goes back to zero so that the second stage starts again from the first
        // circle.
        _colorMemorySequencer->Progress().Reset();
        _colorMemorySequencer->Progress().OnSecondStage();
        _timerBehaviour->PauseTimer();
        _startButton->Disabled = false;
        _startButton->LiftUp();
        _tick->SetActive(true);
        _timerText->SetActive(false);
        After(TickSeconds, [this] {
            _tick->SetActive(false);
            _timerText->SetActive(true);
        });
        _completed = true;
        return;
    }
    _colorMemorySequencer->Dispose();
    _timerBehaviour->StopTimer();
    Won(OpenDoors());
}

Routine SimonMemoryGameplayManager::OpenDoors() {
    _cameraAnimator->SetTrigger(CameraKey::LookUp);
    // The wait ends when OnCameraCue has seen the camera's cue, so the doors don't open before it.
    co_await Until([this] { return _atDoors; });
    Tween::RotateLocal(*_rightDoor, {0, DoorOpenYaw, 0}, DoorSeconds).Ease(Ease::OutBack);
    Tween::RotateLocal(*_leftDoor, {0, -DoorOpenYaw, 0}, DoorSeconds).Ease(Ease::OutBack);
    _confetti->Play();
    // The doors take 1 second, so this wait of 1.2 seconds, counted from the same moment, outlasts
    // them by 0.2.
    co_await Seconds(WinSeconds);
}

void SimonMemoryGameplayManager::OnCameraCue(const std::string& name) {
    if (ParseEnum<CameraCue>(name) == CameraCue::AtDoors) _atDoors = true;
}

void SimonMemoryGameplayManager::OnFail() {
    // The countdown must not run out under the second chance, nor be resumed by the camera's way back.
    _expectsPresses = false;
    _resume.Stop();
    _timerBehaviour->StopTimer();
    _timerText->SetActive(false);
    _cross->SetActive(true);
    SetRaycaster(false);
    Lost(ShowWanted());
}

Routine SimonMemoryGameplayManager::ShowWanted() {
    // The button that should have been pressed blinks with its note, so the player sees what went wrong.
    ColorButton& wanted = _colorMemorySequencer->Wanted();
    // Two blinks of 0.25 seconds off and 0.25 on take 1 second, and the last wait makes it 1.3 in
    // all.
    for (int blink = 0; blink < WantedBlinks; ++blink) {
        co_await Seconds(BlinkSeconds);
        wanted.TurnOn();
        co_await Seconds(BlinkSeconds);
        wanted.TurnOff();
    }
    co_await Seconds(FailSeconds);
}

void SimonMemoryGameplayManager::OnTimeOut() {
    if (HasOutcome()) return;
    _expectsPresses = false;
    _resume.Stop();
    // A finger that is down must not press a button now.
    _colorMemorySequencer->Dispose();
    SetRaycaster(false);
    _timeUp->Say("Time's up!", Palette::Coral, std::nullopt);
    Lost(TimeOutSeconds);
}

}  // namespace MiniGames::SimonMemory_Minigame::SimonMemoryScripts
