/*
 * Drives the animators of a team's pullers. Team calls go to every puller in turn, and only the
 * finish is spread out in time. Each puller draws its own speeds on its first frame.
 */
#include "minigames/set3/tug_of_war/Teams.h"

namespace TugOfWar {

void PlayerRopeActionController::OnFirstFrame() {
    _playSpeed = Chance().Range(Tuning::PullerSpeed);
    ManualSpeed = Chance().Range(Tuning::PullerSpeed);
    Animator->SetFloat(PullerKey::PlaySpeed, _playSpeed);
}

// The draw stays apart from the multiplier: 1.2 drawn with Speed at 1.4 plays at 1.68.
void PlayerRopeActionController::OnFrame() { Animator->SetFloat(PullerKey::PlaySpeed, _playSpeed * Speed); }

void PlayerRopeActionController::ManualSpeeding() {
    Animator->SetFloat(PullerKey::ManualSpeed, ManualSpeed);
    Animator->SetTrigger(PullerKey::TriggerToSpeed);
}

void PlayerRopeActionController::StopManualSpeeding() {
    Tween::CancelAll(Object());
    Animator->SetTrigger(PullerKey::Loop);
}

void PlayerRopeActionController::OnFinish() { Animator->SetTrigger(PullerKey::Finish); }

void PlayerRopeActionController::Dispose() {
    Tween::CancelAll(Object());
    Animator->SetTrigger(Chance().OneIn(2) ? PullerKey::FallDown : PullerKey::FallOver);
}

void TeamController::SetAnimationSpeed(float delta) {
    // Adds rather than sets, so calls pile up: a raise of 0.4 takes a later -0.4 to undo.
    for (const auto& puller : _playerRopeActionControllers) puller->Speed += delta;
}

void TeamController::SetManualSpeed() {
    for (const auto& puller : _playerRopeActionControllers) puller->ManualSpeeding();
}

void TeamController::StopManuelSpeed() {
    for (const auto& puller : _playerRopeActionControllers) puller->StopManualSpeeding();
}

void TeamController::SetOnFinish() {
    for (std::size_t i = 0; i < _playerRopeActionControllers.size(); ++i) {
        // At 0.05 seconds apart, the third puller finishes 0.1 seconds after the first.
        Tween::After(Object(), float(i) * Tuning::FinishStagger,
                     [puller = _playerRopeActionControllers[i]] { puller->OnFinish(); });
    }
}

void TeamController::DisposeAll() {
    for (const auto& puller : _playerRopeActionControllers) puller->Dispose();
}

}  // namespace TugOfWar
