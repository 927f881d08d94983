#pragma once

#include "art/Peg.h"

namespace XoX {

/// The game booth round the table: its striped walls, awning, counter and balloons, and the host who plays.
Art::Peg& BuildBooth(SceneObject& root);

}  // namespace XoX
