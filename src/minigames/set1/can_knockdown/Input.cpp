/*
 * Sorts touch events by the finger's height: low drags are passed on as an x for the ball, high
 * ones let OnFrame add up time, and a release passes on that time with the aim point. Nothing is
 * passed on unless `inputGo` is set, and a throw clears it until other code sets it again.
 */
#include "minigames/set1/can_knockdown/Input.h"

#include "framework/utilities/InputPositionUtil.h"
#include "minigames/set1/can_knockdown/Tuning.h"

namespace CanKnockdown {

using namespace Tuning;
using Utilities::InputPositionUtil::ScreenToWorldPositionZ;

void CanKnockdown_InputManager::OnCreate() {
    _touch->Pressed.Add(this, &CanKnockdown_InputManager::OnPressed);
    _touch->Dragged.Add(this, &CanKnockdown_InputManager::OnDrag);
    _touch->Released.Add(this, &CanKnockdown_InputManager::OnRelease);
}

void CanKnockdown_InputManager::OnPressed(const PointerEvent&) {
    if (inputGo) dragTime = 0;
}

void CanKnockdown_InputManager::OnDrag(const PointerEvent& event) {
    if (!inputGo) return;
    const Vec3 onDesk = ScreenToWorldPositionZ(event.position, *_camera, _ballDeskTransform->Position().z);
    _currentFingerPos = {onDesk.x, onDesk.y};
    // Changes only on a drag, so a finger held still up high keeps the clock running, and a dip
    // pauses it without clearing `dragTime`.
    timerGo = onDesk.y >= DeskZoneTop;
    if (!timerGo) OnDragged(onDesk.x);
}

void CanKnockdown_InputManager::OnFrame() {
    if (inputGo && timerGo) dragTime += Time::Delta();
}

void CanKnockdown_InputManager::OnRelease(const PointerEvent& event) {
    if (inputGo && event.position.y > NoThrowScreenShare * float(Screen::Height)) {
        _targetWorldPos = ScreenToWorldPositionZ(event.position, *_camera, 0);
        inputGo = false;
        OnReleased(dragTime, _targetWorldPos);
    }
    dragTime = 0;
    timerGo = false;
}

}  // namespace CanKnockdown
