#pragma once

#include "minigames/set3/tug_of_war/Levels.h"

namespace TugOfWar {

/// Where each team's side ends: the rivals' at the left edge, the player's at the right. The rope runs at this height.
inline constexpr float LeftEdge = -14;
inline constexpr float RightEdge = 12;
inline constexpr float SideTop = 2.4f;
inline constexpr float RopeHeight = 4.66f;

/// A level's surroundings, and the splashes where each side's fallers land.
struct Grounds {
    Ref<SceneObject> environment;
    Ref<Emitter> rivalsSplash;
    Ref<Emitter> playersSplash;
};

/// The two sides and all round them: piers on a sunny lake, or two mesas over a river at dusk.
Grounds BuildLake(SceneObject& parent);
Grounds BuildCanyon(SceneObject& parent);

}  // namespace TugOfWar
