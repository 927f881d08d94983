/*
 * Shows the first tips each frame, one per stick neither thrown nor active: seven of eight before
 * the first throw.
 */
#include "minigames/set3/tuho/Looks.h"

namespace Tuho {

void QuiverLook::OnFrame() {
    const auto waiting = std::ranges::count_if(
        _sticks, [](const auto& stick) { return stick && !stick->Thrown() && !stick->Object().IsActive(); });
    for (std::size_t i = 0; i < _tips.size(); ++i) _tips[i]->SetActive(std::ptrdiff_t(i) < waiting);
}

}  // namespace Tuho
