#pragma once

#include <vector>

#include "framework/LevelIDs.h"

namespace GameMechBehaviours::Level {

/// One row of the level table.
struct LevelData {
    LevelIDs LevelID;
    MiniGameTypes MiniGameType;
    int MiniGameLevel;  ///< The game takes it modulo its number of levels.
};

struct LevelDataList {
    std::vector<LevelData> Levels;
};

}  // namespace GameMechBehaviours::Level
