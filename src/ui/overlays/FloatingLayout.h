#pragma once

#include "engine/Engine.h"

namespace UI::Overlays {

/// The plane of 3D things over the game: the balloons and the key bar.
void BuildFloatingItems(SceneObject& uiRoot);

}  // namespace UI::Overlays
