#pragma once

#include "ui/UIManager.h"

namespace UI {

/// The UI manager with its canvases and every screen element.
Managers::UIManager& BuildUI(SceneObject& parent);

}  // namespace UI
