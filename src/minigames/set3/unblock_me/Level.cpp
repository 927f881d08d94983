/*
 * Takes one board from its hints to its outcome. Begin shows the hints, the first touch swaps them
 * for the clock, and FinishGame, which the toy's block calls on a win, keeps the first result:
 * later calls return at once.
 */
#include "minigames/set3/unblock_me/Level.h"

#include "minigames/set3/unblock_me/Tuning.h"

namespace UnblockMe {

void UnblockMeLevel::Prepare(int /*levelIndex*/) {
    _blocks = Object().FindAllInChildren<RescueBlockController>(Search::All);
    for (const Ref<RescueBlockController>& block : _blocks) block->Initialize(*this);
}

void UnblockMeLevel::ShowTutorials() {
    if (_tutorial) _tutorial->ShowWithCustomCamera(0, Game().MiniGameCamera(), Tuning::HintDelaySeconds);
    _tween.Cancel();
    _tween = Tween::After(Object(), Tuning::HintDelaySeconds, [this] { CheckWhichHayMoves(); });
}

void UnblockMeLevel::CheckWhichHayMoves() {
    if (_firstInputTaken) return;
    for (const Ref<RescueBlockController>& block : _blocks) block->PlayMoveItAnim();
}

void UnblockMeLevel::FirstInput() {
    if (std::exchange(_firstInputTaken, true)) return;
    _timer->Initialize(*this);
    if (_tutorial) _tutorial->Finish();
    _tween.Cancel();
    for (const Ref<RescueBlockController>& block : _blocks) block->StopMoveItAnim();
}

// Asked as each slide ends, the toy's run included; by then the outcome is set, so the run can't
// start again.
bool UnblockMeLevel::CheckIfLevelCompleted() {
    // Once the level has ended either way, no slide can win it.
    return !GameFinished() && _player->SendRayFromPlayer();
}

void UnblockMeLevel::FinishGame(bool success) {
    if (GameFinished()) return;
    _timer->Dispose();
    if (!success) {
        Lost(0);
        return;
    }
    // An empty tween that keeps time with the toy's run. Rescue waits on it, so it must exist
    // before Won gets the routine.
    _run = Tween::After(Object(), Tuning::RunSeconds, {});
    _gameFinishWrapper = _run;
    if (_door) Tween::RotateY(*_door, -110, 0.4f).Ease(Ease::OutBack);
    Won(Rescue());
}

Routine UnblockMeLevel::Rescue() {
    co_await _run.Done();
    co_await Seconds(Tuning::FinishSeconds);
}

void UnblockMeLevel::FinishEarly() {
    if (!GameFinished() || !_run.IsActive()) return;
    _gameFinishWrapper.SetTimer(Tuning::HurriedRunSeconds);
    _player->FinishEarly();
}

}  // namespace UnblockMe
