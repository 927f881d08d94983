#pragma once

#include "minigames/common/Stage.h"

/// The places that the race is run in. They are laid out along +z, with the finish line at z = 0.
namespace RedLightGreenLight {

inline constexpr float TrackHalfWidth = 14;
inline constexpr float TrackStart = -160;
inline constexpr float DollZ = 34;

SceneObject& BuildFairground(SceneObject& course);
SceneObject& BuildGarden(SceneObject& course);

}  // namespace RedLightGreenLight
