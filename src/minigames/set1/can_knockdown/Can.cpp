/*
 * Watches one can by its contacts and by its height at each physics step; both lead to Down, which
 * lets only the first report pass.
 */
#include "minigames/set1/can_knockdown/Can.h"

#include "minigames/set1/can_knockdown/Tuning.h"

namespace CanKnockdown {

using namespace Tuning;

// A can that is down no longer counts, so one rolling on the grass can't hold up the end.
bool CanKnockdown_Can::CheckIfMovin() const { return !isCanDown && Length(_body->Velocity()) > MovingSpeed; }

void CanKnockdown_Can::OnCollisionEnter(const Contact& contact) {
    if (contact.other->Object().GetLayer() == DownLayer) Down();
}

void CanKnockdown_Can::OnPhysicsStep() {
    if (Object().Position().y < FallenBelow) Down();
}

void CanKnockdown_Can::Down() {
    if (std::exchange(isCanDown, true)) return;
    CanDown();
}

}  // namespace CanKnockdown
