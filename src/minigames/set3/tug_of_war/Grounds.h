#pragma once

#include "minigames/set3/tug_of_war/Levels.h"

namespace TugOfWar {

/// Where each team's side ends: the rivals' at the left edge, the player's at the right. The rope runs at this height.
inline constexpr float LeftEdge = -8;
inline constexpr float RightEdge = 6;
inline constexpr float SideTop = 2.1f;
inline constexpr float RopeHeight = 4.66f;
/// The gantry from which the blade hangs over the gap: its top, and where it stands along x, on the near side of the
/// gap's middle so that it stands clear of the rivals in the picture.
inline constexpr float GantryTop = 11;
inline constexpr float GantryX = 1.5f;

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
