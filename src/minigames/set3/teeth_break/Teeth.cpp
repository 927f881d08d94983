/*
 * Knocks a tooth out once: the flag is set before Broken is raised, so later bullets change
 * nothing and listeners already see it fallen.
 */
#include "minigames/set3/teeth_break/Teeth.h"

namespace TeethBreak {

void Teeth::OnTriggerEnter(Collider& other) {
    if (_fallen || !other.Object().FindInParents<Bullet>()) return;
    _fallen = true;
    Broken(*this);
    _animator->SetTrigger(ToothKey::Break);
    _ps->SetActive(true);
}

}  // namespace TeethBreak
