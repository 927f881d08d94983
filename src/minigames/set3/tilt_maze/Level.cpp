/*
 * Hands the gameplay to the level and the level to its parts, then passes the marble's result back
 * up.
 */
#include "minigames/set3/tilt_maze/Level.h"

#include "minigames/set3/tilt_maze/Rules.h"

namespace TiltMaze {

void TiltMaze_Level::InitLevel(TiltMaze_Gameplay& gameplay) {
    _gameplay = gameplay;
    _platform->InitPlatform(*this);
    _ball->InitBall(*this);
}

void TiltMaze_Level::LevelCompleted(bool isSuccess) {
    _platform->movementEnabled = false;
    _gameplay->FinishGameplay(isSuccess);
}

}  // namespace TiltMaze
