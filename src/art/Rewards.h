#pragma once

#include "art/Parts.h"

/// The prizes of the meta-games. Each faces -z and is sized for a screen plane about 10 units from its camera.
namespace Art {

/// A brass key, 1.2 long, hanging from its bow at the origin.
SceneObject& AddKey(SceneObject& parent, std::string name, const Pose& pose = {});
/// A glossy balloon of radius 0.8 with its knot at the origin's top and a string below, and a child "Skin" that
/// holds the rubber.
SceneObject& AddBalloon(SceneObject& parent, std::string name, Color color, const Pose& pose = {});
/// A treasure chest 1.6 wide, standing on the origin. Its child "Lid" hinges at the back and opens by pitching back;
/// "Hoard" glows inside.
SceneObject& AddChest(SceneObject& parent, std::string name, Color wood, Color bands, const Pose& pose = {});
/// A wrapped present, 0.9 across, with a bow on top.
SceneObject& AddPresent(SceneObject& parent, std::string name, const Pose& pose = {});
/// A stack of gold coins, 0.5 across.
SceneObject& AddCoins(SceneObject& parent, const Pose& pose = {});

}  // namespace Art
