/*
 * Passes touches on to the machine: drags and releases go out as they come, while a press casts a
 * ray from the camera and selects the button it meets.
 */
#include "minigames/set1/claw_machine/Input.h"

#include "minigames/set1/claw_machine/Tuning.h"

namespace ClawMachine {

void ClawMachineInputManager::OnCreate() {
    _touch->Pressed.Add(this, &ClawMachineInputManager::Pressed);
    _touch->Dragged.Add(this, [this](const PointerEvent& event) { OnDrag(event); });
    _touch->Released.Add(this, [this](const PointerEvent&) { OnRelease(); });
}

void ClawMachineInputManager::Pressed(const PointerEvent& event) {
    _ray = _camera->ScreenRay(event.position);
    const auto hit = Physics::Raycast(_ray, Tuning::PressRayReach, TargetLayer);
    if (!hit) return;
    // The collider hit may sit below the button's own object.
    if (auto* button = hit->collider->Object().FindInParents<ClawMachineButtonBehaviour>()) OnSelect(*button);
}

}  // namespace ClawMachine
