/*
 * Measures a press and drag against the screen's height and announces the power at the release.
 */
#include "minigames/set1/closest_marble/Input.h"

namespace ClosestMarble {

void ClosestMarble_InputManager::OnCreate() {
    _touch->Pressed.Add(this, &ClosestMarble_InputManager::OnPressed);
    _touch->Dragged.Add(this, &ClosestMarble_InputManager::OnDragged);
    _touch->Released.Add(this, &ClosestMarble_InputManager::OnReleased);
}

void ClosestMarble_InputManager::OnPressed(const PointerEvent& event) {
    firstVec = {event.position.x, event.position.y, 0};
}

void ClosestMarble_InputManager::OnDragged(const PointerEvent& event) {
    // A share of the screen's height, so the feel does not depend on resolution: a quarter of it
    // with a multiplier of 8 gives 2, and dragging down gives 0.
    const float rise = (event.position.y - firstVec.y) / float(Screen::Height);
    currentPower = std::clamp(_fingerToPowerMultiplier * rise, 0.0f, _maxPower);
}

void ClosestMarble_InputManager::OnReleased(const PointerEvent&) {
    if (currentPower < _minPower) {
        currentPower = 0;
        return;
    }
    InputReleased(currentPower);
}

}  // namespace ClosestMarble
