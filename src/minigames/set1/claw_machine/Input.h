#pragma once

#include "minigames/common/Touch.h"
#include "minigames/set1/claw_machine/Button.h"

namespace ClawMachine {

/// The layer of what a tap may press: the deck's buttons.
inline constexpr Layer TargetLayer = Layer(int(Layer::FirstFree));

struct InputSetup {
    Ref<Touch> _touch;  ///< On the touch sheet over the whole screen.
    Ref<Camera> _camera;
};

/// The machine's touch: a press on a button selects it, and any finger's travel steers the claw.
class ClawMachineInputManager final : public ComponentWith<InputSetup> {
public:
    using ComponentWith::ComponentWith;

    void Initialize(Camera& camera) { _camera = camera; }

    Event<const PointerEvent&> OnDrag;
    Event<ClawMachineButtonBehaviour&> OnSelect;
    Event<> OnRelease;

private:
    void OnCreate() override;
    void Pressed(const PointerEvent& event);

    Ray _ray;
};

}  // namespace ClawMachine
