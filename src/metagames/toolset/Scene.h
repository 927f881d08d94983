#pragma once

#include "metagames/toolset/ToolSet.h"

namespace GameMechBehaviours::MetaGames::Toolset {

/// The bar of three tools along the bottom of a game's canvas, above the banner, and its handler on `owner`.
ToolSetHandler& BuildToolSet(SceneObject& owner, SceneObject& canvas, std::array<RewardedObject, 3> tools, int price);

}  // namespace GameMechBehaviours::MetaGames::Toolset
