#pragma once

#include "minigames/common/TimeLimit.h"
#include "minigames/set1/claw_machine/Claw.h"
#include "minigames/set1/claw_machine/Joystick.h"

namespace ClawMachine {

struct LevelSetup {
    Ref<ClawMachineButtonBehaviour> _leftButton;   ///< Opens the claw: it drops, or lets the box go.
    Ref<ClawMachineButtonBehaviour> _rightButton;  ///< Shuts it: it rises.
    Ref<ClawMachineJoystickBehaviour> _joystickBehaviour;
    Ref<ClawMachineBallColorizer> _ballColorizer;
    Ref<ClawMachineBoxBehaviour> _boxBehaviour;
    Ref<ClawMachineInputManager> _inputManager;
    Ref<Camera> _inputCamera;
    Ref<GlassBridgeCountDown> _countDown;
};

/// One prize machine, played against the clock: steer the claw over the box, drop it, lift the box over the chute
/// and let it go. The box in the chute wins; the time running out first loses.
class ClawMachineLevelManager final : public ComponentWith<LevelSetup, LevelRules> {
public:
    using ComponentWith::ComponentWith;

    void Initialize(ClawMachineInputManager& input);
    void HandleInputActivation(bool active);
    void OnButtonClicked(ClawMachineButtonBehaviour& button);
    void OnCatchedBox();
    void OnRespawned();
    void OnCompleteSuccess();
    void Dispose();

    void TimeIsUp();
    void OnFinish(bool isSuccess);

private:
    void Prepare(int levelIndex) override;
    void Begin() override;

    ClawMachineClawBehaviour& Claw() const { return *_joystickBehaviour->Claw; }
};

/// The game's manager: each machine is a level of its own.
using ClawMachineMinigameManager = LevelGame;

}  // namespace ClawMachine
