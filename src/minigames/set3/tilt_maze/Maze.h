#pragma once

#include "minigames/common/TiltController.h"
#include "minigames/set3/tilt_maze/Input.h"

namespace TiltMaze {

class TiltMaze_Gameplay;
class TiltMaze_Level;

/// The layers of the maze's triggers.
inline constexpr Layer HoleLayer = Layer(18);
inline constexpr Layer CollectibleLayer = Layer(19);
inline constexpr Layer GoalLayer = Layer(21);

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

/// The marble: a hole swallows it and loses the level, the goal takes it in and wins it, and a star it rolls over
/// is picked up.
class TiltMaze_BallBehaviour final : public Component, public ContactReceiver {
public:
    void InitBall(TiltMaze_Level& level);
    bool isGameFinished = false;

private:
    void OnTriggerEnter(Collider& other) override;
    void IntoHole(SceneObject& hole);
    void IntoGoal(SceneObject& goal);

    Ref<Body> _body;
    Ref<TiltMaze_Level> _currentLevel;
};

NAMED_ENUM(CollectibleKey, Idle, Collect)

struct CollectibleSetup {
    Ref<Animator> _animator;
};

/// A star on the board that pops up and away when the marble picks it up.
class TiltMaze_Collectible final : public ComponentWith<CollectibleSetup> {
public:
    using ComponentWith::ComponentWith;
    void Collect() { _animator->SetTrigger(CollectibleKey::Collect); }
};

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
    TiltMaze_Gameplay& Gameplay() const { return *_gameplay; }

private:
    Ref<TiltMaze_Gameplay> _gameplay;
};

}  // namespace TiltMaze
