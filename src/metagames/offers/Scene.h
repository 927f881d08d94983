#pragma once

#include "framework/micro/MicroGameManager.h"

namespace GameMechBehaviours::MicroMiniGames::Sashimi {

/// The template of one of the item offers or of the gift box; the kind of class follows from the type.
MiniGames::MicroGameManager& BuildItemOffer(SceneObject& parent, MicroGameTypes type);

}  // namespace GameMechBehaviours::MicroMiniGames::Sashimi
