#pragma once

#include "minigames/set3/tug_of_war/Levels.h"

namespace TugOfWar {

/// The pullers' size, and the height of their hands on the rope for each unit of it.
inline constexpr float PegScale = 3.2f;
inline constexpr float HandHeight = 0.98f;
/// Where each team's side ends: the rivals' at the left edge, the player's at the right. The rope runs at this height,
/// and the sides stand where it meets the pullers' hands.
inline constexpr float LeftEdge = -3.7f;
inline constexpr float RightEdge = 4.2f;
inline constexpr float RopeHeight = 4.66f;
inline constexpr float SideTop = RopeHeight - HandHeight * PegScale;
/// The gantry from which the blade hangs over the middle of the gap, between the two places where a team hangs.
inline constexpr float GantryTop = 9;
inline constexpr float GantryX = (LeftEdge + RightEdge) / 2;

/// A level's surroundings, and the splashes where each side's fallers land.
struct Grounds {
    Ref<SceneObject> environment;
    Ref<Emitter> rivalsSplash;
    Ref<Emitter> playersSplash;
    float water = 0;  ///< The height of the water that the fallers land in.
};

/// Where a side's fallers land, along x: the rivals' for -1, the player's for +1.
inline constexpr float LandingX(float side) { return (side < 0 ? LeftEdge : RightEdge) - side * 1.5f; }

/// The two sides and all round them: piers on a sunny lake, or two mesas over a river at dusk.
Grounds BuildLake(SceneObject& parent);
Grounds BuildCanyon(SceneObject& parent);

}  // namespace TugOfWar
