#pragma once

#include "minigames/common/Stage.h"

namespace Arena {

/// What an arena game in an open yard says about itself: its view, a second chance after a loss, and the yard's sky,
/// sun and fog, which reach as far as such a yard's camera sees.
GameMechBehaviours::MiniGames::Template::MiniGameSetup YardSetup(Camera& camera, Canvas& canvas, SceneObject& root);

}  // namespace Arena
