/*
 * Turns the duel's events into the rival's moods and the words on the callout. Both components
 * subscribe in OnCreate and only react, so they change neither scores nor hands. A pin reaches
 * both of them through RoundWon, while misses and early presses come from the player's hand alone.
 */
#include "minigames/set3/finger_wrestling/Looks.h"

#include "art/Effects.h"
#include "art/Parts.h"
#include "minigames/set3/finger_wrestling/Tuning.h"

namespace FingerWrist {

void RivalFace::OnCreate() {
    _gameplay->RoundStarted.Add(this, &RivalFace::Settle);
    _gameplay->RoundWon.Add(this, &RivalFace::Pinned);
    _gameplay->Decided.Add(this, &RivalFace::End);
    _ai->Warned.Add(this, &RivalFace::Scowl);
}

void RivalFace::Pinned(Character winner) {
    _rival->SetMood(winner == Character::Enemy ? Art::Mood::Joy : Art::Mood::Worry);
    Art::PlayEffect(Object(), Art::Effect::Sparks, _grip->Position(), 0.8f);
}

void RivalFace::End(bool won) {
    // The flag is the player's result, so a win makes the rival sulk.
    _rival->GetAnimator().SetTrigger(won ? Art::PegKey::Sulk : Art::PegKey::Victory);
    if (won) _confetti->Play();
}

}  // namespace FingerWrist

namespace FingerWrist {

void Sayings::OnCreate() {
    _gameplay->Player().PressedTooSoon.Add(this, &Sayings::TooSoon);
    _gameplay->Player().Missed.Add(this, &Sayings::Missed);
    _gameplay->RoundWon.Add(this, &Sayings::Pinned);
}

void Sayings::TooSoon() {
    // The hands stay locked after the duel too, and a press then shouldn't be told to wait for a
    // go.
    if (_gameplay->HasOutcome()) return;
    Art::Squash(*_playerHand, 0.08f);
    _callout->Say("Wait for Go!", Palette::Sun);
}

void Sayings::Missed() { _callout->Say("Missed! Their thumb was up", Palette::Cream); }

void Sayings::Pinned(Character winner) {
    if (winner == Character::Enemy) {
        _callout->Say("Pinned! Lift after each strike", Palette::Coral, Tuning::PinnedWordSeconds);
    } else {
        _callout->Say("You pinned them!", Palette::Mint);
    }
}

}  // namespace FingerWrist
