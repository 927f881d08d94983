/*
 * Runs one egg walk from the first tap to its win or loss by joining the walker's events to the
 * bar's. The first press starts the camera and bar and hooks the two together; the walker's taps,
 * tipping and release then drive the bar, which reports back when it is balanced or has fallen.
 * Both endings unhook everything first, so neither handler hears a later event.
 */
#include "minigames/set2/egg_balance/Rules.h"

namespace EggBalance {

using namespace Tuning;

void EggBalanceLevelManager::Begin() { _input->FirstPress.Add(this, &EggBalanceLevelManager::TapToStart); }

void EggBalanceLevelManager::TapToStart(const PointerEvent&) {
    _cameraController->Enabled = true;
    _bar->TappedToStart();
    Initialize();
}

void EggBalanceLevelManager::Initialize() {
    auto& walker = *_character;
    auto& bar = *_bar;
    walker.Initialize(*_input);
    walker.OnTapped.Add(this, [&bar](bool increase, float amount) { bar.ChangeBar(increase, amount); });
    bar.OnNormalStage.Add(this, [&walker] { walker.OnNormalStageAchieved(); });
    bar.OnFail.Add(this, &EggBalanceLevelManager::Failed);
    walker.Unbalance.Add(this, [&bar](bool lefty, std::function<void()> done) { bar.BarToUnBalance(lefty, done); });
    walker.OnSuccess.Add(this, &EggBalanceLevelManager::Success);
    walker.OnRelease.Add(this, [&bar](bool lefty) { bar.ForceToFail(lefty); });
    // Called directly, not through the bar's event, so that the walk begins in the balanced state.
    walker.OnNormalStageAchieved();
}

void EggBalanceLevelManager::Deregister() {
    _character->OnTapped.RemoveAll(this);
    _bar->OnNormalStage.RemoveAll(this);
    _bar->OnFail.RemoveAll(this);
    _character->Unbalance.RemoveAll(this);
    _character->OnSuccess.RemoveAll(this);
    _character->OnRelease.RemoveAll(this);
    _bar->Dispose();
}

void EggBalanceLevelManager::Success() {
    SceneObject& walker = _character->Object();
    Tween::Rotate(walker, {0, 180, 0}, TurnSeconds);
    Deregister();
    _character->Cheer();
    Start(ConvertToFinish());
    VibrationManager::Vibrate(HapticTypes::Success);
    Won(WinSeconds);
}

void EggBalanceLevelManager::Failed() {
    Deregister();
    _character->Fall();
    VibrationManager::Vibrate(HapticTypes::Failure);
    Lost(LossSeconds);
}

Routine EggBalanceLevelManager::ConvertToFinish() {
    CameraFollower& camera = *_cameraController;
    Tween::Value(camera.Object(), camera.FollowOffset, FinishOffset, FinishGlideSeconds,
                 [&camera](Vec3 offset) { camera.SetOffset(offset); });
    // The wait is 0.4 + 0.2 = 0.6 s, because switching the camera off before the glide ends would
    // leave it short of its finish offset.
    co_await Seconds(FinishGlideSeconds + FinishStopSeconds);
    camera.Enabled = false;
}

}  // namespace EggBalance
