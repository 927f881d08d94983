#include "minigames/set3/teeth_break/Rules.h"

#include "minigames/set3/teeth_break/Tuning.h"

namespace TeethBreak {

void TeethBreakRules::Begin() {
    _inputManager->FirstPress.Add(this, &TeethBreakRules::InputManagerOnSelected);
    _jollop->Initialize();
    _jollop->Finished.Add(this, &TeethBreakRules::JollopOnFinished);
    _gameplay->Finished.Add(this, &TeethBreakRules::JollopOnFinished);
    _gameplay->Initialize();
}

void TeethBreakRules::InputManagerOnSelected(const PointerEvent&) {
    _inputManager->FirstPress.Remove(this, &TeethBreakRules::InputManagerOnSelected);
    _tapToStartGameObject->SetActive(false);
}

void TeethBreakRules::JollopOnFinished(bool success) {
    // The first end stands: a tooth that a last bullet in flight would break counts for nothing.
    _jollop->Finished.Remove(this, &TeethBreakRules::JollopOnFinished);
    _gameplay->Finished.Remove(this, &TeethBreakRules::JollopOnFinished);
    _gameplay->Dispose();
    success ? Won(Tuning::WinSeconds) : Lost(Tuning::LossSeconds);
}

}  // namespace TeethBreak
