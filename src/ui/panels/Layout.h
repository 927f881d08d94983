/*
 * Declares the one call that builds the game panel under a canvas.
 */
#pragma once

#include "engine/Engine.h"

namespace UI::Panels {

void BuildGamePanel(SceneObject& canvas);

}  // namespace UI::Panels
