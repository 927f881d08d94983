/*
 * Runs a maze from input to result. The platform turns the stick's ratio into a tilt, the marble
 * rolls until it meets a hole or goal trigger, and the level locks the board and passes the result
 * to the gameplay. InitLevel wires this up and has to run before any input or contact, because the
 * handlers follow the references it sets.
 */
#include "minigames/set3/tilt_maze/Maze.h"

#include "minigames/set3/tilt_maze/Rules.h"
#include "minigames/set3/tilt_maze/Tuning.h"

namespace TiltMaze {

void TiltMaze_PlatformBehaviour::InitPlatform(TiltMaze_Level& level) {
    _input->OnDragging.Add(this, &TiltMaze_PlatformBehaviour::Drag);
    _input->OnRelease.Add(this, &TiltMaze_PlatformBehaviour::Release);
    _input->OnSelected.Add(this, &TiltMaze_PlatformBehaviour::Select);
    _initialRotation = _body->Rest();
    movementEnabled = true;
    _currentLevel = level;
}

// The clock waits for the player's first touch, and presses after the end do not start it again.
void TiltMaze_PlatformBehaviour::Select() {
    if (movementEnabled) _currentLevel->Gameplay().StartTimer();
}

void TiltMaze_PlatformBehaviour::Drag(Vec3 ratio) {
    if (!movementEnabled) return;
    // Pushing up or down tilts about x, pushing sideways about z with the sign turned. If
    // _maxAngleX were 20, a ratio.x of 0.5 would aim for -10 about z. The y angle keeps its
    // resting value, so the board never spins flat.
    _body->Aim({_maxAngleY * ratio.y, _initialRotation.y, -(_maxAngleX * ratio.x)});
}

void TiltMaze_PlatformBehaviour::Release() {
    // Once the level has ended, letting go no longer levels the board.
    if (movementEnabled) _body->Level();
}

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
    if (layer == GoalLayer && !isGameFinished) IntoGoal(zone);
}

void TiltMaze_BallBehaviour::IntoHole(SceneObject& hole) {
    // Set at once, not when the move ends, so that a goal touched on the way down is ignored.
    isGameFinished = true;
    _body->kinematic = true;
    Tween::Scale(Object(), Factors{0}, Tuning::FallSeconds).Ease(Ease::InOutQuad).Delay(Tuning::FallDelay);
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
        // Physics takes the marble back once it has arrived, just before the win is reported.
        _body->kinematic = false;
        _currentLevel->LevelCompleted(true);
    });
}

void TiltMaze_Level::InitLevel(TiltMaze_Gameplay& gameplay) {
    _gameplay = gameplay;
    _platform->InitPlatform(*this);
    _ball->InitBall(*this);
}

void TiltMaze_Level::LevelCompleted(bool isSuccess) {
    // Locked before the gameplay hears of the end, so a finger still on the stick cannot tilt the
    // board any more.
    _platform->movementEnabled = false;
    _gameplay->FinishGameplay(isSuccess);
}

}  // namespace TiltMaze
