#pragma once

#include "engine/Engine.h"
#include "framework/MiniGameTypes.h"

namespace GameMechBehaviours::MiniGames {
class MiniGameManager;
}

/// A mini-game's object template.
struct MiniGamePrefab {
    MiniGameTypes GameType;
    int LevelCount = 1;
    Template<GameMechBehaviours::MiniGames::MiniGameManager> Build;

    /// A fresh instance, hidden until it starts to play.
    GameMechBehaviours::MiniGames::MiniGameManager& InstantiateHidden(SceneObject& parent) const;
};

/// Each game defines this for its own type, at the end of its `Scene.cpp`, and the catalogue lists it. The type
/// need not be given again: the catalogue's entry and the game's manager take the one it was defined for.
template <MiniGameTypes>
MiniGamePrefab PrefabOf();

/// A game's template as the catalogue lists it.
template <MiniGameTypes Type>
MiniGamePrefab CatalogueEntry() {
    MiniGamePrefab prefab = PrefabOf<Type>();
    prefab.GameType = Type;
    return prefab;
}

struct MiniGamesPrefabList {
    std::vector<MiniGamePrefab> MiniGamePrefabs;

    /// The first of that type, or null.
    const MiniGamePrefab* Find(MiniGameTypes type) const;
};
