/*
 * Runs a hopscotch level as a round of press, hop and reveal. ButtonClicked finds the tile in the
 * current row and sends the hopper there; on landing, CharacterMovedTarget drops it, ends the
 * course or opens the next row and restarts the timer. Wrong tiles and timeouts both lose through
 * Drop, and both endings wait for FinishGame to set `_ended`.
 */
#include "minigames/set2/hop_scotch/Level.h"

#include "minigames/set2/hop_scotch/Tuning.h"

namespace HopScotch {

void HopScotchLevel::Init() {
    _cameraController->Init();
    _buttonManager->Init();
    _character->Init();
    _gridManager->GridOpenAnimation(*_buttonManager);
    _buttonManager->OnButtonClicked.Add(this, &HopScotchLevel::ButtonClicked);
    _character->OnMoveEnd.Add(this, &HopScotchLevel::CharacterMovedTarget);
    if (_playHint) _playHint->SetActive(false);
    After(_gridManager->PreviewSeconds(), [this] {
        if (_previewHint) _previewHint->SetActive(false);
        // A press may already have moved the hopper on, and the hint must not come back then.
        if (_playHint && _sequence == 0) _playHint->SetActive(true);
    });
}

void HopScotchLevel::HideHints() {
    if (_previewHint) _previewHint->SetActive(false);
    if (_playHint) _playHint->SetActive(false);
}

void HopScotchLevel::ButtonClicked(Shape shape, HopScotchButton& button) {
    HopScotchTile* tile = _gridManager->GetTileFromShape(_sequence, shape);
    if (!tile) return;  // A row without this shape has no tile to hop to.
    VibrationManager::Vibrate(HapticTypes::Selection);
    HideHints();
    _stageTimer->OnTimerCompleted.Remove(this, &HopScotchLevel::TimerEnd);
    // Stopped before the hop, so that time cannot run out in mid-air.
    _stageTimer->StopTimer();

    _currentTile = *tile;
    _buttonManager->DeActiveButtons();
    _character->MoveToTarget(tile->Object().Position());
    // Counted when the hop starts, not when it lands: from here on, the row being hopped to is
    // `_sequence - 1`.
    ++_sequence;
    tile->IsSafe() ? button.PlayCorrectAnim() : button.PlayWrongAnim();
}

void HopScotchLevel::CharacterMovedTarget() {
    if (!_currentTile->IsSafe()) {
        // A wrong first hop leaves `_sequence` at 1, so the missed row is 0. After a timeout no
        // hop was made, and TimerEnd passes `_sequence` itself.
        Lost(Drop(Tuning::UnsafeSeconds, _sequence - 1));
        return;
    }
    _cameraController->CameraFollow();
    VibrationManager::Vibrate(HapticTypes::RigidImpact);
    if (_nextYCoord == MaxStepSize()) {
        Won(Arrival());
        return;
    }
    _gridManager->LinesOpenAnimation(_gridManager->GetSelectedLine(_nextYCoord));
    _buttonManager->ActiveButtons();
    // Hooked up only after a landed hop, so `_currentTile` is set by the time a timeout leads to
    // Fall.
    _stageTimer->OnTimerCompleted.Add(this, &HopScotchLevel::TimerEnd);
    _stageTimer->SetTimer(_levelStepWaitTimer);
    ++_nextYCoord;
}

void HopScotchLevel::TimerEnd() {
    // The buttons go first: a press while the tile gives way must not hop the hopper on.
    _buttonManager->DeActiveButtons();
    _stageTimer->OnTimerCompleted.Remove(this, &HopScotchLevel::TimerEnd);
    Lost(Drop(0, _sequence));
}

Routine HopScotchLevel::Arrival() {
    _character->MoveOnEndPoint(_endPosition->Position(), *this);
    co_await Ended(Tuning::WinSeconds);
}

Routine HopScotchLevel::Drop(float wait, int missedRow) {
    co_await Seconds(wait);
    Fall(missedRow);
    co_await Ended(Tuning::LossSeconds);
}

Routine HopScotchLevel::Ended(float seconds) {
    // The hopper's own animation decides when the level ends; the given seconds are counted from
    // there.
    co_await Until([this] { return _ended; });
    co_await Seconds(seconds);
}

void HopScotchLevel::Fall(int missedRow) {
    // Keeps a second fall from starting while one is pending or after the level has ended.
    if (_ended || _character->IsFalling()) return;
    // The safe tile of the row that was missed shows its mark again, to say where the hop should have gone.
    for (const Ref<HopScotchTile>& tile : _gridManager->GetSelectedLine(missedRow)) {
        if (tile->IsSafe()) tile->ShowMarked(true);
    }
    _currentTile->TileFall();
    _character->CharFall(_currentTile->FallTransform().Position(), *this);
}

void HopScotchLevel::FinishGame(bool isWin) {
    // Only the first result counts; later calls change nothing.
    if (std::exchange(_ended, true)) return;
    _buttonManager->OnButtonClicked.Remove(this, &HopScotchLevel::ButtonClicked);
    _character->OnMoveEnd.Remove(this, &HopScotchLevel::CharacterMovedTarget);
    _stageTimer->OnTimerCompleted.Remove(this, &HopScotchLevel::TimerEnd);
    _stageTimer->StopTimer();
    HideHints();
    _gridManager->GridSetActive(false);
    _buttonManager->DeInit();
    _character->DeInit();
    VibrationManager::Vibrate(isWin ? HapticTypes::Success : HapticTypes::Failure);
}

}  // namespace HopScotch
