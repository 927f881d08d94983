#pragma once

#include "minigames/set1/can_knockdown/Can.h"

namespace CanKnockdown {

class CanKnockdown_Gameplay;

struct LevelSetup {
    std::vector<Ref<CanKnockdown_Can>> _cans;
    int howManyBalls{};
};

/// One stand of cans and the balls it allows: it counts the cans that are down, and the level is won when all are.
class CanKnockdown_Level final : public ComponentWith<LevelSetup> {
public:
    using ComponentWith::ComponentWith;
    using LevelSetup::howManyBalls;

    void InitLevel(CanKnockdown_Gameplay& gameplay);
    void OneMoreCanDown();
    /// Whether any can that is not down still moves.
    bool CheckIfCansMovin() const;
    const std::vector<Ref<CanKnockdown_Can>>& Cans() const { return _cans; }
    int CansDown() const { return _currentCanDown; }

private:
    Ref<CanKnockdown_Gameplay> gameplay;
    int _currentCanDown = 0;
};

}  // namespace CanKnockdown
