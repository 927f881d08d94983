/*
 * Declares the single call that builds the overlays on a canvas.
 */
#pragma once

#include "engine/Engine.h"

namespace UI::Overlays {

void BuildOverlays(SceneObject& canvas);

}  // namespace UI::Overlays
