#include "minigames/set3/finger_wrestling/Looks.h"

#include "art/Effects.h"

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
    _rival->GetAnimator().SetTrigger(won ? Art::PegKey::Sulk : Art::PegKey::Victory);
    if (won) _confetti->Play();
}

}  // namespace FingerWrist
