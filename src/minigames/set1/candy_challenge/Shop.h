#pragma once

#include "minigames/common/Stage.h"

namespace CandyChallenge {

/// The sweet stall around the candy: the stand it sits on, the table far below it and the shelves behind.
/// The candy's plate is at the origin.
SceneObject& BuildShop(SceneObject& parent);

/// How far below the plate the table is; pieces that are broken off drift down to it.
inline constexpr float TableHeight = -3.15f;

}  // namespace CandyChallenge
