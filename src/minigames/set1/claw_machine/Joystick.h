#pragma once

#include "minigames/set1/claw_machine/Input.h"

namespace ClawMachine {

class ClawMachineClawBehaviour;

struct JoystickSetup {
    Ref<SceneObject> _joystickParent;  ///< The stick, which leans toward the finger's travel.
    Ref<ClawMachineClawBehaviour> Claw;
};

/// The deck's stick: while it is enabled, a finger's travel anywhere leans it and carries the claw across the machine,
/// and letting go springs it back upright with a knock.
class ClawMachineJoystickBehaviour final : public ComponentWith<JoystickSetup> {
public:
    using ComponentWith::ComponentWith;
    using JoystickSetup::Claw;

    void Initialize(ClawMachineInputManager& input);
    void Drag(const PointerEvent& event);
    void Release();

    bool IsEnable = false;

private:
    Routine SpringBack();

    Ref<ClawMachineInputManager> _clawMachineInputManager;
    bool _isLooping = false;
    Quat _initialQuaternion{1, 0, 0, 0};
};

}  // namespace ClawMachine
