/*
 * Keeps a pane's flash and its breaking apart: both go through one tween handle, and breaking
 * cancels the flash.
 */
#include "minigames/contest/glass_bridge/Glass.h"

namespace GlassBridge {

void Glass::Initialize() {
    if (!IsCheckpoint) _defaultColor = _meshRenderer->material.color;
}

void Glass::PlayBrokeAnim() {
    if (_isBroken || IsCheckpoint) return;
    VibrationManager::Vibrate(HapticTypes::Warning);
    _isBroken = true;
    _hint.Cancel();
    if (_mark) _mark->SetActive(false);
    _animator->SetTrigger(GlassKey::Broken);
}

void Glass::Hint(Color color, float time) {
    _hint.Cancel();
    Model& pane = *_meshRenderer;
    if (_mark) _mark->SetActive(true);
    // Starts from the stored colour, not the current one, so a flash that interrupts another still
    // returns the pane to its own colour.
    _hint = Tween::Value(pane.Object(), _defaultColor, color, time, [&pane](Color now) { pane.material.color = now; })
                .Ease(Ease::OutBack)
                .PingPong(1)
                .OnComplete([this] {
                    if (_mark) _mark->SetActive(false);
                });
}

}  // namespace GlassBridge
