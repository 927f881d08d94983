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

bool UnblockMeLevel::CheckIfLevelCompleted() {
    // Once the level has ended either way, no slide can win it.
    if (_finished || GameFinished()) return false;
    if (!_player->SendRayFromPlayer()) return false;
    _finished = true;
    return true;
}

void UnblockMeLevel::FinishGame(bool success) {
    if (GameFinished()) return;
    _timer->Dispose();
    OnFinished(success);
    if (!success) {
        Lost(0);
        return;
    }
    // The run and the wait after it; a tap on the board hurries both.
    Won(Tuning::RunSeconds + Tuning::FinishSeconds);
    _gameFinishWrapper = Tween::Value(Object(), 0, 1, Tuning::RunSeconds, [this](float done) { _runProgress = done; });
    if (_door) Tween::RotateY(*_door, -110, 0.4f).Ease(Ease::OutBack);
}

void UnblockMeLevel::FinishEarly() {
    if (!GameFinished() || !_finished || _runProgress >= 1) return;
    _gameFinishWrapper.SetTimer(Tuning::HurriedRunSeconds);
    Game().FinishMiniGame(true, (1 - _runProgress) * Tuning::HurriedRunSeconds + Tuning::FinishSeconds);
    _player->FinishEarly();
}

}  // namespace UnblockMe
