#pragma once

#include "minigames/common/LevelGame.h"
#include "minigames/set2/obstacle_jump/JumperAI.h"
#include "minigames/set2/obstacle_jump/JumperPlayer.h"
#include "minigames/set2/obstacle_jump/Levels.h"
#include "minigames/set2/obstacle_jump/Obstacle.h"

namespace ObstacleJump {

/// The game's touch relay: any press.
using ObstacleJumpInputManager = Touch;

struct LevelSetup {
    Ref<SceneObject> _greenPointer;  ///< Shows which way the bar will turn, until play starts.
    std::vector<Ref<ObstacleJumperAI>> _aiList;
    Ref<ObstacleJumperPlayer> _player;
    Ref<ObstacleJumpObstacle> _obstacle;
    Ref<ObstacleJumpInputManager> _inputManager;
    Ref<SceneObject> _tapToJump;
    LayerMask _obstacleMask;  ///< The layer of the bar's trigger.
    Round _round;
};

/// The rules of one ring: the bar starts at the first press and sweeps faster and faster; the first time it
/// comes near the player, everything waits for a tap to jump. The last one standing wins.
class ObstacleJumpLevelManager final : public ComponentWith<LevelSetup, LevelRules> {
public:
    using ComponentWith::ComponentWith;

    // What the jumpers and the bar read of the level.
    float ObstacleSpeed() const { return _obstacleRotationSpeed; }
    /// Seconds of a jump's rise; its fall takes half as long.
    float FlyTime() const;
    /// The jump clips' pace.
    float AnimSpeedParam() const;
    float CheckObstacleRadius() const;
    float ExplosionRadius() const;
    LayerMask ObstacleMask() const { return _obstacleMask; }
    bool GameFinished() const { return _isGameFinished; }
    bool IsTutorialActive() const { return _isTutorial; }
    /// Speeds the bar up by the level's step, as far as its top speed, and returns the new speed.
    float ObstacleNewSpeed();

    void StartLevel(ObstacleJumpInputManager& inputManager);
    void StartTutorial();
    void TutorialEnd(const PointerEvent&);
    void KillPlayer();
    void CountAIDeaths(ObstacleJumperAI& ai);
    void FinishGame(bool isWon);
    int RivalsOut() const { return _aiCounter; }

    Event<bool> OnFinished;

private:
    void Begin() override;
    void Init();
    void TapToStart(const PointerEvent&);
    void Finish(bool isWon);
    void Dispose();

    float _obstacleRotationSpeed = 0;
    int _aiCounter = 0;
    bool _isGameFinished = true;
    bool _isTutorial = false;
};

/// The manager of the game: each ring's rules are its own.
using ObstacleJumpMinigameManager = LevelGame;

}  // namespace ObstacleJump
