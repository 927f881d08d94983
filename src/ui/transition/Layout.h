/*
 * Declares the one call that adds the screen transitions to a canvas.
 */
#pragma once

#include "engine/Engine.h"

namespace UI::Transition {

void BuildTransitions(SceneObject& canvas);

}  // namespace UI::Transition
