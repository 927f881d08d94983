/*
 * Starts the camera's glide in and raises StartAnimFinished at its StartFinished cue; other cues
 * are ignored, and the first match unhooks the listener.
 */
#include "minigames/set2/ddakji/CameraMovement.h"

namespace Ddakji {

void CameraMovement::StartMoveAnim() {
    _animEventTriggerDetector->AnimEventOccured.Add(this, &CameraMovement::OnCue);
    _animator->SetTrigger(IntroGlideKey::Move);
}

void CameraMovement::OnCue(const std::string& cue) {
    if (cue != NameView(CameraCue::StartFinished)) return;
    _animEventTriggerDetector->AnimEventOccured.Remove(this, &CameraMovement::OnCue);
    StartAnimFinished();
}

}  // namespace Ddakji
