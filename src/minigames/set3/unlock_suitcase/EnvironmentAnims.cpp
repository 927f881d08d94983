/*
 * Turns the string cues of the animations into the next step of the opening. The two stage cues
 * are passed on as events, while at the end SuitcaseComplete starts the key, KeyComplete starts
 * the door and DoorComplete raises FullComplete. Initialize and Dispose walk the same relays, so
 * they must be paired.
 */
#include "minigames/set3/unlock_suitcase/EnvironmentAnims.h"

namespace UnlockSuitcase {

std::array<AnimEventTriggerDetector*, 5> EnvironmentAnims::Relays() const {
    return {&*_stage1AnimEventTriggerDetector, &*_stage2AnimEventTriggerDetector, &*_keyAnimEventTriggerDetector,
            &*_doorAnimEventTriggerDetector, &*_suitcaseAnimEventTriggerDetector};
}

void EnvironmentAnims::Initialize() {
    for (AnimEventTriggerDetector* relay : Relays()) relay->AnimEventOccured.Add(this, &EnvironmentAnims::OnCue);
}

void EnvironmentAnims::Dispose() {
    for (AnimEventTriggerDetector* relay : Relays()) relay->AnimEventOccured.Remove(this, &EnvironmentAnims::OnCue);
}

void EnvironmentAnims::OnCue(const std::string& name) {
    const auto cue = ParseEnum<EnvironmentCue>(name);
    // A name that is no EnvironmentCue is ignored, so clips may carry other events.
    if (!cue) return;
    switch (*cue) {
        case EnvironmentCue::Stage1: Stage1(); break;
        case EnvironmentCue::Stage2: Stage2(); break;
        case EnvironmentCue::SuitcaseComplete: _keyAnimator->SetTrigger(EnvironmentKey::End); break;
        case EnvironmentCue::KeyComplete: _doorAnimator->SetTrigger(EnvironmentKey::End); break;
        case EnvironmentCue::DoorComplete: FullComplete(); break;
    }
}

}  // namespace UnlockSuitcase
