#pragma once

#include "minigames/common/LevelGame.h"
#include "minigames/common/TimeLimit.h"
#include "minigames/set3/tilt_maze/Level.h"

namespace TiltMaze {

/// The countdown: full and still until the first touch; once the first end is decided, it stops.
using TiltMaze_Timer = TimeLimit;

struct GameplaySetup {
    std::vector<Ref<TiltMaze_Level>> _levels;  ///< Switched off; the level's index picks one to play.
    Ref<TiltMaze_Timer> _timer;
    float _initialTimeInSeconds = 0;
};

/// The maze of the level and its clock: the marble in the goal wins, and the marble in a hole or the clock's end
/// loses, whichever comes first.
class TiltMaze_Gameplay final : public ComponentWith<GameplaySetup, LevelRules> {
public:
    using ComponentWith::ComponentWith;

    void InitGameplay(int index);
    void StartTimer();
    void StopTimer() { _timer->Stop(); }
    void FinishGameplay(bool isSuccess);
    /// Raised once, by the first end.
    Event<bool> GameFinished;
    TiltMaze_Level& CurrentLevel() const { return *_currentLevel; }

private:
    void Prepare(int levelIndex) override { InitGameplay(levelIndex); }
    void Begin() override;

    Ref<TiltMaze_Level> _currentLevel;
};

/// The manager of the game: the mazes stand in its scene.
using TiltMaze_Minigame = LevelGame;

}  // namespace TiltMaze
