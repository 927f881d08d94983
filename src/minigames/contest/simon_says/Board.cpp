/*
 * Shows a row's safe colour and counts its seconds down on the doll's board. Indicator_Set raises
 * the board with the full number, a delayed routine starts the ticks, and CountBack lowers the
 * board at 0.
 */
#include "minigames/contest/simon_says/Board.h"

#include "minigames/contest/simon_says/Tuning.h"

namespace SimonSays {

void DollController::Indicator_Set(CellColor color, int second) {
    _boardRenderer->material = CellMaterial(color);
    _currentSecond = second;
    _secondText->text = std::to_string(_currentSecond);
    _animator->SetTrigger(BoardMove::Rise);
    Start(Indicator_SetLate());
}

Routine DollController::Indicator_SetLate() {
    co_await Seconds(Tuning::BoardSecondDelay);
    // Ends the count of an earlier row, so two never tick together.
    _countBack.Stop();
    _countBack = Every(1, 1, [this] { CountBack(); });
}

// From 4, the ticks show 3, 2 and 1, then 0, which stops the count.
void DollController::CountBack() {
    // A count that starts at 0 or less ends on its first tick, at 0.
    _currentSecond = std::max(_currentSecond - 1, 0);
    _secondText->text = std::to_string(_currentSecond);
    if (_currentSecond > 0) {
        VibrationManager::Vibrate(HapticTypes::MediumImpact);
        return;
    }
    _countBack.Stop();
    _animator->SetTrigger(BoardMove::Lower);
    VibrationManager::Vibrate(HapticTypes::HeavyImpact);
}

}  // namespace SimonSays
