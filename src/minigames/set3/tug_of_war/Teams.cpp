#include "minigames/set3/tug_of_war/Teams.h"

namespace TugOfWar {
namespace {

constexpr Between SpeedRange{0.75f, 1.5f};

}  // namespace

void PlayerRopeActionController::OnFirstFrame() {
    _playSpeed = Chance().Range(SpeedRange);
    ManualSpeed = Chance().Range(SpeedRange);
    Animator->SetFloat("PlaySpeed", _playSpeed);
}

void PlayerRopeActionController::OnFrame() { Animator->SetFloat("PlaySpeed", _playSpeed * Speed); }

void PlayerRopeActionController::ManualSpeeding() {
    Animator->SetFloat("ManualSpeed", ManualSpeed);
    Animator->SetTrigger("TriggerToSpeed");
}

void PlayerRopeActionController::StopManualSpeeding() {
    Tween::CancelAll(Object());
    Animator->SetTrigger("Loop");
}

void PlayerRopeActionController::OnFinish() { Animator->SetTrigger("Finish"); }

void PlayerRopeActionController::Dispose() {
    Tween::CancelAll(Object());
    Animator->SetTrigger(Chance().OneIn(2) ? "FallDown" : "FallOver");
}

void TeamController::SetAnimationSpeed(float delta) {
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
        Tween::After(Object(), float(i) * FinishStagger,
                     [puller = _playerRopeActionControllers[i]] { puller->OnFinish(); });
    }
}

void TeamController::DisposeAll() {
    for (const auto& puller : _playerRopeActionControllers) puller->Dispose();
}

}  // namespace TugOfWar
