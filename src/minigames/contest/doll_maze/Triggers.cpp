/*
 * Turns a contact into an outcome by the marks on the entered collider, and does nothing while no
 * rules are set.
 */
#include "minigames/contest/doll_maze/Triggers.h"

#include "minigames/contest/doll_maze/Controller.h"

namespace DollMaze {

namespace Triggers {

void PlayerTrigger::OnTriggerEnter(Collider& other) {
    if (!_rules) return;
    if (other.Object().Find<FinishTrigger>()) _rules->FinishGame();
    if (auto* seen = other.Object().Find<DollTrigger>()) {
        seen->Doll().Fire();
        _rules->FailGame();
    }
}

}  // namespace Triggers

}  // namespace DollMaze
