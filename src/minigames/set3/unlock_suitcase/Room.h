#pragma once

#include "minigames/common/Game.h"

namespace UnlockSuitcase {

/// The left-luggage room: its floor, walls, shelves and the counter under the trunk, and the door in the back wall,
/// whose animator opens it on `End` onto the sunny fair outside.
Animator& BuildRoom(SceneObject& root);

}  // namespace UnlockSuitcase
