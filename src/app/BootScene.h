#pragma once

#include "app/Launch.h"

/// The service layer's scene: it starts the services and loads the main scene once remote configuration has
/// settled.
void BuildBootScene(SceneObject& root, const LaunchOptions& options);
