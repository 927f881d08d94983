/*
 * One flag guards the hint's object and animator: showing it twice or hiding it twice does nothing
 * more, and a tap moves it only while it is up.
 */
#include "minigames/set2/ddakji/TapController.h"

namespace Ddakji {

void TapController::Activate() {
    if (_isActivated) return;
    _isActivated = true;
    Object().SetActive(true);
}

void TapController::PlayTapAnim() {
    if (_isActivated) _selfAnimator->SetTrigger(TapKey::Open);
}

void TapController::Deactivate() {
    if (!_isActivated) return;
    _isActivated = false;
    _selfAnimator->SetTrigger(TapKey::End);
    Object().SetActive(false);
}

void TapController::ForceDeactivate() {
    if (!_isActivated) _selfAnimator->SetTrigger(TapKey::End);
}

}  // namespace Ddakji
