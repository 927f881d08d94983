#pragma once

#include "minigames/set3/unlock_suitcase/Symbols.h"

namespace UnlockSuitcase {

struct CardSetup {
    std::vector<Ref<UnlockSuitcaseButton>> _buttons;  ///< One a place of the code.
    std::array<Color, 3> _paints;                     ///< Of red, blue and green, in that order.
};

/// The card that shows the code to set.
class UnlockSuitcaseCard final : public ComponentWith<CardSetup> {
public:
    using ComponentWith::ComponentWith;

    void Initialize(const std::vector<ShapeWrapper>& shapes);
};

}  // namespace UnlockSuitcase
