/*
 * Fires the lights' win and cancel triggers only when the playing flag changes, so a repeated call
 * does nothing, and turns the clips' float cues into haptic taps.
 */
#include "minigames/set3/rail_runner/Machine.h"

namespace RailRunner {

void RailRunnerMachineBehaviour::StartWinAnim() {
    if (_isWinAnimPlaying) return;
    _isWinAnimPlaying = true;
    WinAnimator->SetTrigger(MachineKey::Win);
}

void RailRunnerMachineBehaviour::CancelWinAnim() {
    if (!_isWinAnimPlaying) return;
    _isWinAnimPlaying = false;
    WinAnimator->SetTrigger(MachineKey::CancelWin);
}

void RailRunnerMachineBehaviour::OnCue(const Cue& cue) {
    // Cues holding another type are ignored.
    if (const float* sharpness = std::get_if<float>(&cue)) TransientHaptic(*sharpness);
}

}  // namespace RailRunner
