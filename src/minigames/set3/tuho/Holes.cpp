/*
 * Triggers a hole's score animation, if any, then raises Scored.
 */
#include "minigames/set3/tuho/Holes.h"

namespace Tuho {

void HoleTrigger::OnScore() {
    if (_animator) _animator->SetTrigger(HoleKey::Score);
    Scored();
}

}  // namespace Tuho
