#pragma once

#include "minigames/common/LevelGame.h"

/// The outcome that a level's rules decide first, kept for a test to read after the game has gone.
struct Decision {
    std::optional<bool> won;

    explicit Decision(LevelRules& rules) {
        rules.Decided.Add(&rules, [this](bool outcome) {
            if (!won) won = outcome;
        });
    }
};
