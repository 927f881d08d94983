/*
 * Sorts the marble's trigger contacts by layer and plays out the two endings. A hole or a goal
 * sets isGameFinished, takes the marble from physics and tweens it into place; the level hears the
 * result only when that move completes. InitBall has to come first, as the endings use the body
 * and level it stores.
 */
#include "minigames/set3/tilt_maze/Ball.h"

#include "minigames/set3/tilt_maze/Collectible.h"
#include "minigames/set3/tilt_maze/Rules.h"
#include "minigames/set3/tilt_maze/Tuning.h"

namespace TiltMaze {

void TiltMaze_BallBehaviour::InitBall(TiltMaze_Level& level) {
    _currentLevel = level;
    isGameFinished = false;
    _body = Object().Get<Body>();
}

void TiltMaze_BallBehaviour::OnTriggerEnter(Collider& other) {
    SceneObject& zone = other.Object();
    const Layer layer = zone.GetLayer();
    if (layer == HoleLayer && !isGameFinished) IntoHole(zone);
    if (layer == CollectibleLayer) {
        if (auto* star = zone.FindInParents<TiltMaze_Collectible>()) star->Collect();
        VibrationManager::Vibrate(HapticTypes::Success);
    }
    // The flag lets only the first ending count, so a marble sinking into a hole cannot also win.
    // Stars are not held back by it.
    if (layer == GoalLayer && !isGameFinished) IntoGoal(zone);
}

void TiltMaze_BallBehaviour::IntoHole(SceneObject& hole) {
    isGameFinished = true;
    // Kinematic before the tweens start, or gravity and the tilting board would pull against them.
    _body->kinematic = true;
    Tween::Scale(Object(), Factors{0}, Tuning::FallSeconds).Ease(Ease::InOutQuad).Delay(Tuning::FallDelay);
    // The level is told at the end of this move, not of the shrinking, which starts FallDelay
    // later.
    Tween::Move(Object(), hole.Position() + Axis::Up, Tuning::FallSeconds).OnComplete([this] {
        VibrationManager::Vibrate(HapticTypes::Failure);
        _currentLevel->LevelCompleted(false);
    });
}

void TiltMaze_BallBehaviour::IntoGoal(SceneObject& goal) {
    isGameFinished = true;
    // A marble in the goal has made it: the clock can no longer fail it while it settles.
    _currentLevel->Gameplay().StopTimer();
    _body->kinematic = true;
    Tween::Move(Object(), goal.Position() + Axis::Up, Tuning::GoalSeconds).OnComplete([this] {
        VibrationManager::Vibrate(HapticTypes::Success);
        _body->kinematic = false;
        _currentLevel->LevelCompleted(true);
    });
}

}  // namespace TiltMaze
