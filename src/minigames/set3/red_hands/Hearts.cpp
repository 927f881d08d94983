/*
 * Strikes single hearts by index and passes the incoming-attack cues on to a sign where the row
 * has one.
 */
#include "minigames/set3/red_hands/Hearts.h"

namespace RedHands {

void RedHands_CharacterUIBehaviour::LoseHeart(int currentHeart) {
    const auto& hearts = _hearts->Hearts();
    // A loss that leaves 2 of 3 hearts strikes index 2, the last; an index outside the row does
    // nothing.
    if (currentHeart >= 0 && currentHeart < int(hearts.size()))
        hearts[std::size_t(currentHeart)]->SetTrigger(HeartKey::Hurt);
}

void RedHands_CharacterUIBehaviour::ShowIncomingAttackIndicator() {
    if (_incomingAttackAnimator) _incomingAttackAnimator->SetTrigger(IncomingKey::Show);
}

void RedHands_CharacterUIBehaviour::CloseIncomingAttackIndicator() {
    if (_incomingAttackAnimator) _incomingAttackAnimator->SetTrigger(IncomingKey::Hide);
}

}  // namespace RedHands
