#pragma once

#include "engine/Engine.h"

class RewardedKeysManager;

namespace GameMechBehaviours::MetaGames::Chestroom {

/// The keys manager with its chest room below it.
RewardedKeysManager& BuildKeysManager(SceneObject& parent);

}  // namespace GameMechBehaviours::MetaGames::Chestroom
