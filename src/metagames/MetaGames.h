#pragma once

#include "framework/micro/MicroGameManager.h"

class RewardedKeysManager;

namespace GameMechBehaviours::MetaGames {

/// The managers of the meta-games, below the game manager: badges, reward items, keys with the chest room, and the
/// micro-game host.
void BuildMetaGameManagers(SceneObject& gameManager);
/// A template for each kind of micro-game.
MicroGamesPrefabList MicroGamePrefabs();

}  // namespace GameMechBehaviours::MetaGames
