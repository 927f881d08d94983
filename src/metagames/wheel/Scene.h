#pragma once

#include "framework/micro/MicroGameManager.h"

namespace GameMechBehaviours::MicroMiniGames::Spinner {

/// The wheel-of-fortune booth.
MiniGames::MicroGameManager& BuildWheelOfFortune(SceneObject& parent);

}  // namespace GameMechBehaviours::MicroMiniGames::Spinner
