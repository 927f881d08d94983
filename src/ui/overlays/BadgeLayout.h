#pragma once

#include "engine/Engine.h"

namespace UI::Overlays {

/// The badge bar in the HUD, and the show of each new badge over everything.
void BuildBadges(SceneObject& hud, SceneObject& overlays);

}  // namespace UI::Overlays
