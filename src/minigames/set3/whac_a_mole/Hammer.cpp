/*
 * Shows the mallet where it is sent, plays its strike and turns the clip's cues into the events
 * `Landed` and `OnDeactivated`.
 */
#include "minigames/set3/whac_a_mole/Hammer.h"

namespace WhacAMole {

void WhacAMoleHammerController::Initialize() { _model->SetActive(false); }

void WhacAMoleHammerController::MoveToPos(Vec3 position) {
    Object().SetPosition(position);
    _model->SetActive(true);
    // Back to the raised pose first, so a strike starts from the top whatever the animator was
    // doing.
    _animator->Play(HammerKey::Raised);
    _animator->SetTrigger(HammerKey::Down);
}

void WhacAMoleHammerController::DeactivateHammer() {
    VibrationManager::Vibrate(HapticTypes::MediumImpact);
    _model->SetActive(false);
    OnDeactivated();
}

void WhacAMoleHammerController::OnCue(const Cue& cue) {
    const auto* name = std::get_if<std::string>(&cue);
    if (!name) return;
    if (*name == NameOf(HammerCue::Landed)) Landed(Object().Position());
    if (*name == NameOf(HammerCue::Lifted)) DeactivateHammer();
}

}  // namespace WhacAMole
