/*
 * Declares the one call that adds the popups' hosts to a canvas.
 */
#pragma once

#include "engine/Engine.h"

namespace UI::Popups {

void BuildPopups(SceneObject& canvas);

}  // namespace UI::Popups
