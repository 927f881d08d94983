/*
 * Wires the machine's parts together and decides the level. Prepare subscribes the handlers and
 * leaves the deck dark; Begin frees the stick, lights the drop button and starts the clock. A
 * selected button sends its status to the claw, and the events of the claw and the box come back
 * to reset the deck. A landed prize and a spent clock both end in OnFinish.
 */
#include "minigames/set1/claw_machine/Level.h"

#include "minigames/set1/claw_machine/Tuning.h"

namespace ClawMachine {

using namespace Tuning;

void ClawMachineLevelManager::Prepare(int) {
    _inputManager->Initialize(*_inputCamera);
    Initialize(*_inputManager);
    _countDown->Initialize(TimeLimitSeconds);
    _countDown->OnTimeComplete.Add(this, &ClawMachineLevelManager::TimeIsUp);
}

void ClawMachineLevelManager::Begin() {
    HandleInputActivation(true);
    _countDown->SetStartCount(true);
}

void ClawMachineLevelManager::Initialize(ClawMachineInputManager& input) {
    input.OnSelect.Add(this, &ClawMachineLevelManager::OnButtonClicked);
    _ballColorizer->ColorizeBalls();
    _joystickBehaviour->Initialize(input);
    _leftButton->SetActive(false);
    _rightButton->SetActive(false);
    for (ClawMachineButtonBehaviour* button : {&*_leftButton, &*_rightButton}) {
        button->OnClicked.Add(this, [this](::ClawMachine::Status status) { Claw().ClawOpenStatus(status); });
    }
    Claw().OnCatch.Add(this, &ClawMachineLevelManager::OnCatchedBox);
    _boxBehaviour->OnFinish.Add(this, &ClawMachineLevelManager::OnCompleteSuccess);
    _boxBehaviour->OnRespawn.Add(this, &ClawMachineLevelManager::OnRespawned);
}

void ClawMachineLevelManager::HandleInputActivation(bool active) {
    _joystickBehaviour->IsEnable = active;
    _leftButton->SetActive(active);
}

void ClawMachineLevelManager::OnButtonClicked(ClawMachineButtonBehaviour& button) {
    if (!button.IsEnable) return;
    // A press swallowed by a cap still on its way back leaves the deck as it is, in step with the claw.
    if (!button.OnClick()) return;
    // A drop press locks the stick and swaps the lit button to lift, so the open claw can't be
    // steered; a lift press reverses both.
    const bool close = button.Status == Status::Close;
    _joystickBehaviour->IsEnable = close;
    _leftButton->SetActive(close);
    _rightButton->SetActive(!close);
}

void ClawMachineLevelManager::OnCatchedBox() {
    // The claw shuts and rises by itself after a catch, so no lift press is needed, and the left
    // button now releases the box.
    _rightButton->SetActive(false);
    _leftButton->SetActive(true);
}

void ClawMachineLevelManager::OnRespawned() {
    // The release was an Open press, which left the stick locked and the lift button lit.
    _rightButton->SetActive(false);
    HandleInputActivation(true);
}

void ClawMachineLevelManager::OnCompleteSuccess() {
    _boxBehaviour->OnFinish.Remove(this, &ClawMachineLevelManager::OnCompleteSuccess);
    OnFinish(true);
}

void ClawMachineLevelManager::TimeIsUp() {
    _countDown->OnTimeComplete.Remove(this, &ClawMachineLevelManager::TimeIsUp);
    OnFinish(false);
}

void ClawMachineLevelManager::OnFinish(bool isSuccess) {
    // The first outcome stands: a box still falling when the time runs out can land afterwards.
    if (HasOutcome()) return;
    _countDown->SetStartCount(false);
    Dispose();
    VibrationManager::Vibrate(isSuccess ? HapticTypes::Success : HapticTypes::Failure);
    isSuccess ? Won(WinSeconds) : Lost(LossSeconds);
}

void ClawMachineLevelManager::Dispose() {
    Claw().OnCatch.Remove(this, &ClawMachineLevelManager::OnCatchedBox);
    _inputManager->OnSelect.Remove(this, &ClawMachineLevelManager::OnButtonClicked);
    _boxBehaviour->OnRespawn.Remove(this, &ClawMachineLevelManager::OnRespawned);
    _joystickBehaviour->IsEnable = false;
    _leftButton->SetActive(false);
    _rightButton->SetActive(false);
    Claw().Stop();
}

}  // namespace ClawMachine
