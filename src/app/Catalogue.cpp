#include "app/Catalogue.h"

MiniGamesPrefabList Catalogue() {
    using enum MiniGameTypes;
    return {{
        PrefabOf<CandyChallenge>(),
        PrefabOf<RedLightGreenLight>(),
        PrefabOf<GlassBridge>(),
        PrefabOf<TugOfWar>(),
        PrefabOf<SimonSays>(),
        PrefabOf<DollMaze>(),
        PrefabOf<CandyMatch>(),
        PrefabOf<XoX>(),
        PrefabOf<HideArena>(),
        PrefabOf<BasketShoot>(),
        PrefabOf<IHaveYou>(),
        PrefabOf<ObjectStackTower>(),
    }};
}

GameMechBehaviours::Level::LevelDataList LevelTableFor(const MiniGamesPrefabList& games) {
    GameMechBehaviours::Level::LevelDataList table;
    for (const MiniGamePrefab& game : games.MiniGamePrefabs) {
        for (int letter = 0; letter < LevelLetters; ++letter) {
            table.Levels.push_back({LevelIdOf(game.GameType, letter), game.GameType, letter});
        }
    }
    return table;
}
