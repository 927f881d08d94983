/*
 * Runs one level of the shell game as a chain of events: the camera enters, a tap starts play, the
 * covers show their contents and shuffle, and a pick leads to another round or to the end.
 * `_manager` reports picks and the end of each showing, and this class answers them. The camera's
 * cue detector serves twice, first for the entry and then for the door.
 */
#include "minigames/set3/shell_game/LevelManager.h"

#include "minigames/set3/shell_game/Tuning.h"

namespace MiniGames::ShellGame_Minigame::ShellGameScripts {

using namespace Tuning;

void ShellGameLevelManager::Begin() {
    OnFinished.Add(this, &ShellGameLevelManager::Finish);
    Init();
}

void ShellGameLevelManager::Finish(bool isWon) {
    VibrationManager::Vibrate(isWon ? HapticTypes::Success : HapticTypes::Failure);
    isWon ? Won(ThroughTheDoor()) : Lost(LossSeconds);
}

Routine ShellGameLevelManager::ThroughTheDoor() {
    // The win waits for the door, which opens on a cue of the camera's exit, so the confetti never
    // bursts before a shut door.
    co_await Until([this] { return _doorOpened; });
    _confetti->Play();
    co_await RealSeconds(WinSeconds);
}

void ShellGameLevelManager::Init() {
    _manager->DollSelected.Add(this, &ShellGameLevelManager::DollObjectSelected);
    _manager->KeyPartSelected.Add(this, &ShellGameLevelManager::KeyObjectSelected);
    _manager->NoneSelected.Add(this, &ShellGameLevelManager::NoneObjectSelected);
    _manager->OnAfterAppeared.Add(this, &ShellGameLevelManager::CallShuffleAnims);
    _camDetector->AnimEventOccured.Add(this, &ShellGameLevelManager::OnAfterCameraEnter);
    // Triggered last, when the listeners are in place to hear its cue.
    _camAnimator->SetTrigger(CameraKey::Enter);
}

void ShellGameLevelManager::OnAfterCameraEnter(const std::string&) {
    _tapToStart->SetActive(true);
    _input->Pressed.Add(this, &ShellGameLevelManager::TapToStart);
}

void ShellGameLevelManager::TapToStart(const PointerEvent&) {
    _input->Pressed.Remove(this, &ShellGameLevelManager::TapToStart);
    _tapToStart->SetActive(false);
    _input->Object().SetActive(false);
    _keyUiObject->SetActive(true);
    // The same event now has to mean the door, so the entry's handler leaves before the door's
    // joins.
    _camDetector->AnimEventOccured.Remove(this, &ShellGameLevelManager::OnAfterCameraEnter);
    _manager->Init();
    _camDetector->AnimEventOccured.Add(this, &ShellGameLevelManager::DoorAnimTrigger);
}

void ShellGameLevelManager::DoorAnimTrigger(const std::string&) {
    _doorAnimator->SetTrigger(DoorKey::Open);
    _doorOpened = true;
}

void ShellGameLevelManager::CallShuffleAnims() {
    _manager->GetAnimator().SetEnabled(true);
    // The last picked cover's own animator is switched off so that it doesn't work against the
    // shuffle; `OpenAnim` switches it on again.
    if (_currentSelected) _currentSelected->GetAnimator().SetEnabled(false);
    switch (_sequence) {
        case 0: _manager->PlayShuffleOne(); break;
        case 1: _manager->PlayShuffleSecond(); break;
        default: _manager->PlayShuffleThird(); break;
    }
    // Steps through 0, 1, 2 and back to 0, so the three shuffles take turns.
    _sequence = (_sequence + 1) % 3;
}

void ShellGameLevelManager::NoneObjectSelected(ShellGameSelectObject& cover) {
    VibrationManager::Vibrate(HapticTypes::LightImpact);
    _currentSelected = cover;
    cover.OpenAnim();
    Tween::After(Object(), EmptyRevealSeconds, [this] { _manager->PlayAppearAnim(); });
}

void ShellGameLevelManager::KeyObjectSelected(ShellGameSelectObject& cover) {
    VibrationManager::Vibrate(HapticTypes::Success);
    ++_keyCounter;
    _currentSelected = cover;
    cover.OpenAnim();
    cover.Key().KeySelectedAnim(cover.KeyAnimStartPos().Position(), [this] { OnAfterKeyAnimation(); });
}

void ShellGameLevelManager::OnAfterKeyAnimation() {
    // The cover is empty from now on, and a later pick of it reports `None`. With a `_keyCount` of
    // 3, the first two keys bring another round and the third wins.
    _currentSelected->objectHold = HoldType::None;
    if (_keyCounter < _keyCount) {
        _manager->PlayAppearAnim();
    } else {
        FinishGame(true);
    }
}

void ShellGameLevelManager::DollObjectSelected(ShellGameSelectObject& cover) {
    VibrationManager::Vibrate(HapticTypes::Warning);
    _currentSelected = cover;
    cover.OpenAnim();
    cover.Doll().DollSelected(cover.KeyAnimStartPos().Position(), *this);
}

void ShellGameLevelManager::FinishGame(bool isWin) {
    // The level ends once: the loss is reported once however the doll's clip cues.
    if (HasOutcome()) return;
    _keyUiObject->SetActive(isWin);
    // The exit must start on a win, as its cue opens the door that `ThroughTheDoor` waits for.
    if (isWin) _camAnimator->SetTrigger(CameraKey::Exit);
    UnSubscribeEvents();
    OnFinished(isWin);
}

// `DoorAnimTrigger` stays subscribed: without it a won level would wait for the door forever.
void ShellGameLevelManager::UnSubscribeEvents() {
    _manager->DollSelected.Remove(this, &ShellGameLevelManager::DollObjectSelected);
    _manager->KeyPartSelected.Remove(this, &ShellGameLevelManager::KeyObjectSelected);
    _manager->NoneSelected.Remove(this, &ShellGameLevelManager::NoneObjectSelected);
    _camDetector->AnimEventOccured.Remove(this, &ShellGameLevelManager::OnAfterCameraEnter);
}

}  // namespace MiniGames::ShellGame_Minigame::ShellGameScripts
