#pragma once

#include "minigames/common/TiltController.h"

namespace RailRunner {

/// The machine's lights: they fill up while the marble waits in the finish, and go out when it leaves too soon.
NAMED_ENUM(MachineKey, Idle, Win, CancelWin)

struct MachineSetup {
    Ref<TiltController> PathParent;  ///< The tilting track.
    Ref<Animator> WinAnimator;
};

/// The marble-run machine: its tilting track and its lights.
class RailRunnerMachineBehaviour final : public ComponentWith<MachineSetup>, public CueReceiver {
public:
    using ComponentWith::ComponentWith;
    using MachineSetup::PathParent;

    void StartWinAnim();
    void CancelWinAnim();
    /// A tap of the hand, from the lights' clips.
    void TransientHaptic(float sharpness) { VibrationManager::TransientVibration(1, sharpness); }
    bool IsWinAnimPlaying() const { return _isWinAnimPlaying; }

private:
    void OnCue(const Cue& cue) override;

    bool _isWinAnimPlaying = false;
};

}  // namespace RailRunner
