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

/// Each game defines this for its own type, at the end of its `Scene.cpp`, and the catalogue lists it.
template <MiniGameTypes>
MiniGamePrefab PrefabOf();

struct MiniGamesPrefabList {
    std::vector<MiniGamePrefab> MiniGamePrefabs;

    /// The first of that type, or null.
    const MiniGamePrefab* Find(MiniGameTypes type) const;
};
