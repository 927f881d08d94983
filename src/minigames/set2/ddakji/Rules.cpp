/*
 * Chains the stages by events: camera intro, aim, throw, result. The first two handlers drop their
 * own subscription, then subscribe to the next stage before starting it, so that even a completion
 * raised during the start is heard.
 */
#include "minigames/set2/ddakji/Rules.h"

#include "minigames/set2/ddakji/Tuning.h"

namespace Ddakji {

void DdakjiRules::Prepare(int /*levelIndex*/) {
    _envelope->Initialize(*_inputManager);
    _throwBar->Initialize(*this, *_inputManager);
}

void DdakjiRules::Begin() {
    _cameraMovement->StartAnimFinished.Add(this, &DdakjiRules::OnCameraStartAnimFinished);
    _cameraMovement->StartMoveAnim();
}

void DdakjiRules::End() {
    _envelope->Dispose();
    _throwBar->Dispose();
}

void DdakjiRules::OnCameraStartAnimFinished() {
    _cameraMovement->StartAnimFinished.Remove(this, &DdakjiRules::OnCameraStartAnimFinished);
    _envelope->StageCompleted.Add(this, &DdakjiRules::EnvelopeStageCompleted);
    _envelope->StartStage();
    _tapController->Activate();
    _tapController->PlayTapAnim();
}

void DdakjiRules::EnvelopeStageCompleted(int /*stage*/, Vec3 throwPos) {
    _envelope->StageCompleted.Remove(this, &DdakjiRules::EnvelopeStageCompleted);
    _throwBar->StageCompleted.Add(this, &DdakjiRules::ThrowBarStageCompleted);
    _cameraMovement->StartBackAnim();
    // Follows the camera's pull-back at once, with no event awaited between them. throwPos is the
    // crosshair's world position, handed on from the aim.
    _throwBar->StartStage(throwPos);
}

void DdakjiRules::ThrowBarStageCompleted(bool success) {
    _throwBar->StageCompleted.Remove(this, &DdakjiRules::ThrowBarStageCompleted);
    success ? Won(Tuning::WinDelay) : Lost(Tuning::LossDelay);
}

}  // namespace Ddakji
