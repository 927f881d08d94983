/*
 * Joins one maze's board and marble to the gameplay, so that both reach it through their level.
 */
#pragma once

#include "minigames/set3/tilt_maze/Ball.h"
#include "minigames/set3/tilt_maze/Platform.h"

namespace TiltMaze {

class TiltMaze_Gameplay;

struct LevelSetup {
    Ref<TiltMaze_PlatformBehaviour> _platform;
    Ref<TiltMaze_BallBehaviour> _ball;
};

/// One maze: its board and its marble.
class TiltMaze_Level final : public ComponentWith<LevelSetup> {
public:
    using ComponentWith::ComponentWith;

    void InitLevel(TiltMaze_Gameplay& gameplay);
    void LevelCompleted(bool isSuccess);
    // Valid only after InitLevel, which sets the reference this follows.
    TiltMaze_Gameplay& Gameplay() const { return *_gameplay; }

private:
    Ref<TiltMaze_Gameplay> _gameplay;
};

}  // namespace TiltMaze
