#pragma once

#include "minigames/common/arena/Controller.h"
#include "minigames/contest/object_stack_tower/Controller.h"

namespace ObjectStackTower {

/// It keeps the controller's events until after it has been switched off, and hides the restart button.
using ObjectStackTowerMiniGameManager = LevelGame;

}  // namespace ObjectStackTower
