/*
 * Turns the duel's events into what the player sees: sparks off a struck hand, the sign for whose
 * turn it is, and the rival's face. Nothing here changes the state of the duel.
 */
#include "minigames/set3/red_hands/Looks.h"

#include "art/Effects.h"

namespace RedHands {

void StingLook::OnCue(const Cue& cue) {
    // A cue can hold something other than a string, and such cues are passed over, as are other
    // names.
    const auto* name = std::get_if<std::string>(&cue);
    if (!name || ParseEnum<HandCue>(*name) != HandCue::Sting) return;
    Art::PlayEffect(Object(), Art::Effect::Sparks, Object().GetChild("Hand").Position(), 0.6f);
}

void TurnSign::OnCreate() {
    _slapSign->SetActive(false);
    _guardSign->SetActive(false);
    // Subscribed on creation, because the first stage is set as soon as the gameplay begins and a
    // later listener would miss it.
    _gameplay->StageSet.Add(this, &TurnSign::Show);
}

void TurnSign::Show(RedHandsChar attacker) {
    _slapSign->SetActive(attacker == RedHandsChar::Player);
    _guardSign->SetActive(attacker == RedHandsChar::Enemy);
    Art::Squash(attacker == RedHandsChar::Player ? *_slapSign : *_guardSign, 0.15f);
}

void RivalFace::OnCreate() {
    _gameplay->StageSet.Add(this, &RivalFace::Settle);
    _gameplay->Decided.Add(this, &RivalFace::End);
    _clock->ReadyToAttack.Add(this, &RivalFace::Scowl);
}

// Runs at each stage's start, so it also clears the scowl left from the rival's last strike.
void RivalFace::Settle(RedHandsChar attacker) {
    _rival->SetMood(attacker == RedHandsChar::Enemy ? Art::Mood::Strain : Art::Mood::Smile);
}

void RivalFace::Scowl() { _rival->SetMood(Art::Mood::Cross); }

// The result is the player's, so a win makes the rival sulk.
void RivalFace::End(bool won) {
    _rival->GetAnimator().SetTrigger(won ? Art::PegKey::Sulk : Art::PegKey::Cheer);
    if (won) _confetti->Play();
}

}  // namespace RedHands
