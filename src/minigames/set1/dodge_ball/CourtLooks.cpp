/*
 * Answers the decided round: the thrower's mood changes either way, the cheer and confetti need a
 * win.
 */
#include "minigames/set1/dodge_ball/CourtLooks.h"

#include "art/Peg.h"

namespace DodgeBall {

void CourtLooks::Show(bool won) {
    _thrower->SetMood(won ? Art::Mood::Cross : Art::Mood::Joy);
    if (!won) return;
    _player->SetTrigger(Art::PegKey::Victory);
    _confetti->SetActive(true);
}

}  // namespace DodgeBall
