#pragma once

#include "minigames/common/Stage.h"
#include "minigames/contest/red_light_green_light/TrafficLight.h"

/// Everything that tells the player to go or to stop. Go is an arrow and stop a palm, wherever they show.
namespace RedLightGreenLight {

/// A post with two lamps, facing -z.
TrafficLight& BuildLampPost(SceneObject& parent, Vec3 position);
/// The sign above the banner.
TrafficLight& BuildScreenSignal(Canvas& canvas);
/// A red glow round the edge of the screen, switched off.
SceneObject& BuildWarning(Canvas& canvas);

}  // namespace RedLightGreenLight
