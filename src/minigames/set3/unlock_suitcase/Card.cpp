/*
 * Hands each button the symbol at its own index; surplus buttons or symbols are left alone.
 */
#include "minigames/set3/unlock_suitcase/Card.h"

namespace UnlockSuitcase {

void UnlockSuitcaseCard::Initialize(const std::vector<ShapeWrapper>& shapes) {
    for (std::size_t i = 0; i < _buttons.size() && i < shapes.size(); ++i) {
        // The colour's enum value is the index, so Blue, 1, takes the second paint.
        _buttons[i]->Initialize(shapes[i], _paints[std::size_t(shapes[i].Color)]);
    }
}

}  // namespace UnlockSuitcase
