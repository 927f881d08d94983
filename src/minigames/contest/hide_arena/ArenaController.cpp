/*
 * Runs the falling floor as one countdown at a time: FirstOrder drops the first piece without a
 * count, and a repeating tick then counts the current piece down, drops it and moves on to the
 * next. When the last piece's count ends, nothing falls and LastCountEnded is raised instead.
 * FirstOrder has to come first, since it sets the order, the standing pieces and the tick.
 */
#include "minigames/contest/hide_arena/ArenaController.h"

#include "minigames/contest/hide_arena/Doll.h"

namespace HideArena {

void ArenaController::FirstOrder() {
    GroundPieces.front()->Fall();
    _currentOrder = 1;
    if (!IsLast(_currentOrder)) CurrentGroundPiece().FallIndicator_Activate();
    _remainGroundPieces.assign(GroundPieces.begin() + 1, GroundPieces.end());
    Ordered(_remainGroundPieces);
    _timeCount = CurrentGroundPiece().Duration();
    CountDownTimer->Activate();
    _count = Every(Tuning::CountSeconds, Tuning::CountSeconds, [this] { CountInvoke(); });
    Doll->Patrol_Start();
}

void ArenaController::CountInvoke() {
    _timeCount -= 1;
    // A count that starts at 0 or less ends on its first tick.
    if (_timeCount <= 0) {
        if (!IsLast(_currentOrder)) {
            NextOrder();
        } else {
            LastCountEnded();
        }
        return;
    }
    VibrationManager::Vibrate(HapticTypes::MediumImpact);
    CountDownTimer->SetTimer(_timeCount, CurrentGroundPiece().Duration(), false);
}

void ArenaController::NextOrder() {
    Doll->Patrol_Stop();
    GroundPiece& falling = CurrentGroundPiece();
    falling.Fall();
    // Taken out by identity before Ordered is raised below, so that the runners are not sent to
    // the piece that is falling.
    std::erase_if(_remainGroundPieces, [&](const auto& piece) { return piece.Get() == &falling; });
    _currentOrder += 1;
    if (!IsLast(_currentOrder)) CurrentGroundPiece().FallIndicator_Activate();
    Ordered(_remainGroundPieces);
    Tween::After(Object(), Tuning::CollidersAfterSeconds,
                 [this] { CurrentGroundPiece().GroundCollider_Activate(true); });
    NextOrdered(CurrentGroundPiece().CameraOffset());
    Doll->Patrol_Start();
    _timeCount = CurrentGroundPiece().Duration();
}

void ArenaController::StopCount() {
    CountDownTimer->DeActivate();
    _count.Stop();
}

}  // namespace HideArena
