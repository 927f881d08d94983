#pragma once

#include "app/Launch.h"

/// The game manager with its managers and the screens.
void BuildMainScene(SceneObject& root, const LaunchOptions& options);
void BuildStandAloneScene(SceneObject& root, const LaunchOptions& options);
