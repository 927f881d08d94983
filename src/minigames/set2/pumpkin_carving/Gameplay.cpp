/*
 * Chains the two stages by their events: tracing starts at once, its completion starts the
 * carving, and the end of the carving wins with the lighting of the pumpkin. Straying during the
 * tracing loses instead, with a sign shown for a while. Both endings are routines handed to Won
 * and Lost, and End stops the game's tweens and haptics.
 */
#include "minigames/set2/pumpkin_carving/Gameplay.h"

#include "minigames/set2/pumpkin_carving/Tuning.h"

namespace PumpkinCarving {

using namespace Tuning;

void PumpkinCarvingGameplayManager::Initialize() {
    _markerStage->Initialize();
    _markerStage->OnStageCompleted.Add(this, &PumpkinCarvingGameplayManager::OnMarkerStageCompleted);
    _markerStage->OnStageFailed.Add(this, &PumpkinCarvingGameplayManager::Strayed);
    _carvingStage->OnStageCompleted.Add(this, &PumpkinCarvingGameplayManager::OnCarvingStageCompleted);
}

void PumpkinCarvingGameplayManager::OnMarkerStageCompleted() { _carvingStage->Initialize(); }

void PumpkinCarvingGameplayManager::OnCarvingStageCompleted() { Won(LightUp()); }

Routine PumpkinCarvingGameplayManager::LightUp() {
    const Color color = _light->color;
    // One value drives both the glow image and the pumpkin's own glow, so that they bounce up
    // together; the image keeps its hue and changes only in alpha.
    co_await Tween::Value(_light->Object(), 0, 1, LightSeconds,
                          [this, color](float alpha) {
                              _light->color = color.WithAlpha(alpha);
                              _pumpkin->material.glow = LightGlow * alpha;
                          })
        .Ease(Ease::OutBounce)
        .Done();
    co_await Seconds(WinSeconds);
}

void PumpkinCarvingGameplayManager::Strayed() { Lost(ShowStray()); }

Routine PumpkinCarvingGameplayManager::ShowStray() {
    _strayed->SetActive(true);
    co_await Seconds(FailSignSeconds);
}

void PumpkinCarvingGameplayManager::End() {
    // Only this game's tweens: the shell's own, and the haptics' lock, run on.
    Tween::CancelAllWithin(Game().Object());
    VibrationManager::StopAllHaptics();
    VibrationManager::StopContinuousHaptic();
}

}  // namespace PumpkinCarving
