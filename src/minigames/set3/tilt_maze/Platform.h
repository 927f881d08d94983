#pragma once

#include "minigames/common/TiltController.h"
#include "minigames/set3/tilt_maze/Input.h"

namespace TiltMaze {

class TiltMaze_Level;

struct PlatformSetup {
    Ref<TiltMaze_InputManager> _input;
    Ref<TiltController> _body;  ///< Holds the board in place and turns it toward the wanted tilt.
    float _maxAngleX = 0;       ///< Degrees at the stick's full reach to either side.
    float _maxAngleY = 0;       ///< Degrees at its full reach up or down.
};

/// The tilting board: the stick's way from its centre tilts it about two axes, letting go levels it, and the first
/// touch starts the clock.
class TiltMaze_PlatformBehaviour final : public ComponentWith<PlatformSetup> {
public:
    using ComponentWith::ComponentWith;

    void InitPlatform(TiltMaze_Level& level);
    bool movementEnabled = false;

private:
    void Select();
    void Drag(Vec3 ratio);
    void Release();

    Vec3 _initialRotation;
    Ref<TiltMaze_Level> _currentLevel;
};

}  // namespace TiltMaze
