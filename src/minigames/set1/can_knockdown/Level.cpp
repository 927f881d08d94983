/*
 * Subscribes to the cans of one stand, counts those that go down and tells the rules of the win at
 * the last one.
 */
#include "minigames/set1/can_knockdown/Level.h"

#include "minigames/set1/can_knockdown/Rules.h"

namespace CanKnockdown {

void CanKnockdown_Level::InitLevel(CanKnockdown_Gameplay& rules) {
    gameplay = rules;
    for (const auto& can : _cans) can->CanDown.Add(this, &CanKnockdown_Level::OneMoreCanDown);
    _currentCanDown = 0;
}

void CanKnockdown_Level::OneMoreCanDown() {
    ++_currentCanDown;
    // Equality is enough, because a can reports itself down only once.
    if (_currentCanDown == int(_cans.size())) gameplay->WinGame();
}

bool CanKnockdown_Level::CheckIfCansMovin() const {
    return std::ranges::any_of(_cans, [](const auto& can) { return can->CheckIfMovin(); });
}

}  // namespace CanKnockdown
