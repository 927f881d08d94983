/*
 * Starts the chosen maze with a full clock and turns the clock's end or a call to FinishGameplay
 * into a single win or loss.
 */
#include "minigames/set3/tilt_maze/Rules.h"

#include "minigames/set3/tilt_maze/Tuning.h"

namespace TiltMaze {

void TiltMaze_Gameplay::InitGameplay(int index) {
    // The index wraps round: with three mazes, 4 picks maze 1. The list must not be empty.
    _currentLevel = _levels[std::size_t(index % int(_levels.size()))];
    _currentLevel->Object().SetActive(true);
    _currentLevel->InitLevel(*this);
    _timer->Initialize(_initialTimeInSeconds);
}

void TiltMaze_Gameplay::Begin() {
    _timer->RanOut.Add(this, [this] { FinishGameplay(false); });
    GameFinished.Add(this, [this](bool won) { won ? Won(Tuning::WinSeconds) : Lost(Tuning::LossSeconds); });
    if (_initialTimeInSeconds <= 0) FinishGameplay(false);
}

void TiltMaze_Gameplay::StartTimer() {
    if (!_timer->IsCounting() && !HasOutcome()) _timer->Resume();
}

void TiltMaze_Gameplay::FinishGameplay(bool isSuccess) {
    if (HasOutcome()) return;
    _timer->Stop();
    GameFinished(isSuccess);
}

}  // namespace TiltMaze
