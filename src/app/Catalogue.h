#pragma once

#include "framework/LevelData.h"
#include "framework/minigame/MiniGamePrefab.h"

/// Every game that is built.
MiniGamesPrefabList Catalogue();

/// A row for all 26 letters of each of the games.
GameMechBehaviours::Level::LevelDataList LevelTableFor(const MiniGamesPrefabList& games);
