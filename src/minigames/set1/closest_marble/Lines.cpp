/*
 * Shows or hides a coloured mark for a marble's resting place, and moves it along the lane's z.
 */
#include "minigames/set1/closest_marble/Lines.h"

namespace ClosestMarble {

void ClosestMarble_LineBehaviour::DrawLine(float positionZ, bool isClosest) {
    (isClosest ? _greenLine : _redLine)->SetActive(true);
    Object().SetPosition({0, 0, positionZ});
}

void ClosestMarble_LineBehaviour::RemoveLine() {
    _greenLine->SetActive(false);
    _redLine->SetActive(false);
}

}  // namespace ClosestMarble
