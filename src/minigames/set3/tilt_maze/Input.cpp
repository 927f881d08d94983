/*
 * Turns the finger's position into a tilt ratio no longer than 1, measured from a centre that
 * trails the finger, and raises events for press, drag and release. The reach is a share of the
 * screen's width, so the stick feels alike across resolutions.
 */
#include "minigames/set3/tilt_maze/Input.h"

#include "minigames/set3/tilt_maze/Tuning.h"

namespace TiltMaze {

void TiltMaze_InputManager::OnCreate() {
    PlayerInputBase::OnCreate();
    _dpadRadius = Screen::Width * Tuning::StickRadiusShare;
}

void TiltMaze_InputManager::OnObjectSelected(const PointerEvent& event) {
    _currentClickPosition = event.position;
    _dpadCenter = _currentClickPosition - _dpadRadius * lastDeltaRatio;
    OnSelected();
}

void TiltMaze_InputManager::OnObjectDragged(const PointerEvent& event) {
    _currentClickPosition = event.position;
    _currentDistance = Length(_currentClickPosition - _dpadCenter);
    // With a reach of 100 and the finger 150 right of the centre, the centre moves 50 right and
    // the ratio is 1; turning back then takes effect at once.
    if (_currentDistance > _dpadRadius) {
        _dpadCenter = _currentClickPosition - Normalized(_currentClickPosition - _dpadCenter) * _dpadRadius;
    }
    currentDeltaRatio = (_currentClickPosition - _dpadCenter) / _dpadRadius;
    OnDragging(Vec3{currentDeltaRatio, 0});
}

void TiltMaze_InputManager::OnObjectReleased(const PointerEvent& event) {
    lastDeltaRatio = {};
    _dpadCenter = event.position;
    currentDeltaRatio = {};
    OnRelease();
}

}  // namespace TiltMaze
