#pragma once

#include "minigames/common/arena/JoystickPlayer.h"

namespace Arena {

/// A stick over the whole canvas whose base shows under the finger: a white ring with a cream knob.
ModularDynamicJoystick& AddJoystick(Canvas& canvas);

}  // namespace Arena
