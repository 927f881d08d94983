#pragma once

#include "minigames/common/PushButton.h"

namespace ClawMachine {

/// What the claw is asked to be, and what a button asks it.
NAMED_ENUM(Status, Open, Close)

struct ButtonSetup {
    ::ClawMachine::Status Status = Status::Open;  ///< What a press asks of the claw.
    Ref<PushButton> _buttonInside;                ///< The cap that travels and lights.
    Color _deactivatedColor;
    Color _activeColor;
};

/// One of the two buttons of the machine's deck: it is lit while it can be pressed, and a press asks the claw for its
/// status unless the cap is still travelling from the last one.
class ClawMachineButtonBehaviour final : public ComponentWith<ButtonSetup> {
public:
    using ButtonSetup::Status;
    using ComponentWith::ComponentWith;

    /// Whether the press reached the claw.
    bool OnClick();
    void SetActive(bool active);

    bool IsEnable = false;

    Event<::ClawMachine::Status> OnClicked;

private:
    void OnCreate() override;

    std::vector<Ref<Model>> _buttonMeshRenderer;
};

}  // namespace ClawMachine
