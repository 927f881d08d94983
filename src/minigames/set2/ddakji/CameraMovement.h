#pragma once

#include "framework/utilities/AnimEventTriggerDetector.h"
#include "minigames/common/CameraFollower.h"

namespace Ddakji {

/// The camera's pull back from the aim to the throw; its way in is the common glide's `IntroGlideKey::Move`.
NAMED_ENUM(CameraKey, Back)
/// Raised as the glide in ends.
NAMED_ENUM(CameraCue, StartFinished)

struct CameraMovementSetup {
    Ref<Animator> _animator;
    Ref<Utilities::AnimEventTriggerDetector> _animEventTriggerDetector;
};

/// Glides the camera in to the aim and, for the throw, back.
class CameraMovement final : public ComponentWith<CameraMovementSetup> {
public:
    using ComponentWith::ComponentWith;

    void StartMoveAnim();
    void StartBackAnim() { _animator->SetTrigger(CameraKey::Back); }

    /// Once the camera has come in.
    Event<> StartAnimFinished;

private:
    void OnCue(const std::string& cue);
};

}  // namespace Ddakji
