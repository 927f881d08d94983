/*
 * Turns the stick's events into wanted tilts for the board's controller and ignores them while
 * movementEnabled is false. InitPlatform must run first: it subscribes the handlers and stores the
 * level they use.
 */
#include "minigames/set3/tilt_maze/Platform.h"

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

void TiltMaze_PlatformBehaviour::Select() {
    if (movementEnabled) _currentLevel->Gameplay().StartTimer();
}

void TiltMaze_PlatformBehaviour::Drag(Vec3 ratio) {
    if (!movementEnabled) return;
    // With both limits at 13, a ratio of (1, 0.5) aims for 6.5 degrees about x and -13 about z.
    _body->Aim({_maxAngleY * ratio.y, _initialRotation.y, -(_maxAngleX * ratio.x)});
}

void TiltMaze_PlatformBehaviour::Release() {
    if (movementEnabled) _body->Level();
}

}  // namespace TiltMaze
