/*
 * Runs a stored callback on enabling, and bursts confetti at the runner's entry.
 */
#include "minigames/contest/doll_maze/Looks.h"

#include "minigames/contest/doll_maze/Triggers.h"

namespace DollMaze {

void OnShow::OnEnable() {
    if (_call) _call();
}

void Cheers::OnTriggerEnter(Collider& other) {
    if (_done || !other.Object().Find<Triggers::PlayerTrigger>()) return;
    // Later entries by the runner play no second burst.
    _done = true;
    for (const auto& burst : _confetti) {
        if (burst) burst->Play();
    }
}

}  // namespace DollMaze
