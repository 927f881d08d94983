#pragma once

#include "minigames/common/Game.h"

namespace TiltMaze {

class TiltMaze_Level;

/// The layers of the maze's triggers.
inline constexpr Layer HoleLayer = Layer(18);
inline constexpr Layer CollectibleLayer = Layer(19);
inline constexpr Layer GoalLayer = Layer(21);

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

}  // namespace TiltMaze
