/*
 * Runs the throw from the first pump to the reported result. StartStage hooks the taps and both
 * cue sources, Tap adds strength, OnFrame drains it, and EndStage fixes the outcome and triggers
 * the throw. From there animation cues lead: the hand's cue starts Fly, Fly triggers the tiles'
 * clip, and that clip's last cue fires StageCompleted. Initialize must come before StartStage,
 * which uses the input and the timer.
 */
#include "minigames/set2/ddakji/ThrowBar.h"

#include "framework/managers/VibrationManager.h"
#include "minigames/set2/ddakji/Rules.h"
#include "minigames/set2/ddakji/Tuning.h"

namespace Ddakji {

using namespace Tuning;

void ThrowBar::Initialize(DdakjiRules& manager, Touch& input) {
    _manager = manager;
    _input = input;
    _ddkajiTimer->Initialize(*this);
}

void ThrowBar::StartStage(Vec3 throwPos) {
    _throwPosition = throwPos;
    _allBar->SetActive(true);
    _fillBar->SetActive(true);
    _input->Pressed.Add(this, &ThrowBar::Tap);
    _characterAnimEventTriggerDetector->AnimEventOccured.Add(this, &ThrowBar::OnCharacterCue);
    _envelopeAnimEventTriggerDetector->AnimEventOccured.Add(this, &ThrowBar::OnEnvelopeCue);
    _stageStarted = true;
    _characterAnimator->SetTrigger(CharacterKey::Strength);
    _ddkajiTimer->StartCountdown();
}

void ThrowBar::Tap() {
    if (!_stageStarted || _stageFinished) return;
    _pumpValue += ThrowPump;
    Managers::VibrationManager::Vibrate();
    Pumped(_pumpValue);
    // With 0.15 a tap and no drain, six taps give 0.9 and the seventh wins.
    if (_pumpValue >= ThrowTarget) EndStage(true);
}

void ThrowBar::OnFrame() {
    if (!_stageStarted || _stageFinished) return;
    // The drain is 0.3 a second, so two taps a second merely hold the bar level.
    _pumpValue = std::max(_pumpValue - ThrowDrain * Time::Delta(), 0.0f);
    _barTween.Cancel();
    const Vec3 size = _fillBar->LocalScale();
    _barTween =
        Tween::Scale(*_fillBar, {size.x, FillOverTarget * Clamp01(_pumpValue / ThrowTarget), size.z}, BarTweenSeconds);
}

void ThrowBar::EndStage(bool success) {
    if (_stageFinished) return;
    _ddkajiTimer->Dispose();
    _input->Pressed.Remove(this, &ThrowBar::Tap);
    _success = success;
    // Set before the throw is triggered, since both cue handlers drop any cue that comes while
    // this is false.
    _stageFinished = true;
    _barTween.Cancel();
    _allBar->SetActive(false);
    _characterAnimator->SetTrigger(CharacterKey::Throw);
    _manager->DeactivateTap();
}

void ThrowBar::OnCharacterCue(const std::string& cue) {
    if (!_stageFinished || cue != NameView(ThrowCue::LeaveHand)) return;
    // Unhooked first, so that a repeated cue cannot start a second flight.
    _characterAnimEventTriggerDetector->AnimEventOccured.Remove(this, &ThrowBar::OnCharacterCue);
    _throwedEnvelope->SetParent(Object(), Keep::WorldPose);
    Start(Fly());
}

Routine ThrowBar::Fly() {
    Tween::Move(*_throwedEnvelope, _throwPosition, FlySeconds);
    co_await Seconds(FlySeconds);
    Tween::Rotate(*_throwedEnvelope, _landedTurn, TurnSeconds);
    co_await Seconds(TurnSeconds);
    _envelopeAnimator->SetTrigger(_success ? EnvelopeKey::Success : EnvelopeKey::Fail);
}

void ThrowBar::OnEnvelopeCue(const std::string& cue) {
    // Only the tiles' settling after the throw ends the stage: a cue of theirs before it counts for nothing.
    if (!_stageFinished || cue != NameView(ThrowCue::End)) return;
    _envelopeAnimEventTriggerDetector->AnimEventOccured.Remove(this, &ThrowBar::OnEnvelopeCue);
    _characterAnimator->SetTrigger(_success ? CharacterKey::Win : CharacterKey::Fail);
    _enemyAnimator->SetTrigger(_success ? EnemyKey::Fail : EnemyKey::Win);
    StageCompleted(_success);
}

}  // namespace Ddakji
