#include "minigames/set3/red_hands/Looks.h"

#include "art/Effects.h"

namespace RedHands {

void StingLook::OnCue(const Cue& cue) {
    const auto* name = std::get_if<std::string>(&cue);
    if (!name || ParseEnum<HandCue>(*name) != HandCue::Sting) return;
    Art::PlayEffect(Object(), Art::Effect::Sparks, Object().GetChild("Hand").Position(), 0.6f);
}

void TurnSign::OnCreate() {
    _slapSign->SetActive(false);
    _guardSign->SetActive(false);
    _gameplay->StageSet.Add(this, &TurnSign::Show);
}

void TurnSign::Show(RedHandsChar attacker) {
    _slapSign->SetActive(attacker == RedHandsChar::Player);
    _guardSign->SetActive(attacker == RedHandsChar::Enemy);
    Art::Squash(attacker == RedHandsChar::Player ? *_slapSign : *_guardSign, 0.15f);
}

}  // namespace RedHands
