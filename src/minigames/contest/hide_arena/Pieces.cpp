/*
 * Drops the floor piece by piece on a one-second tick, and reports to the Controller instance
 * directly: the standing pieces at each order, the camera offset after a drop, and the win. The
 * order of falling is the order of GroundPieces, and the last one is counted down but stays up.
 */
#include "minigames/contest/hide_arena/Pieces.h"

#include "minigames/contest/hide_arena/Controller.h"

namespace HideArena {
namespace {

constexpr float CollidersAfterSeconds = 0.5f;
constexpr float SinkDepth = 2.5f;
constexpr float SinkSeconds = 0.7f;

}  // namespace

// From a height of 0 the ground reaches -4 after 0.8 seconds and -6.5 after another 0.7, and is
// then switched off. The runners' surface goes much earlier, after 0.25 seconds.
void GroundPiece::Fall() {
    if (_aiFallTrigger) _aiFallTrigger->SetActive(true);
    Ref<SceneObject> ground = _groundObject;
    Tween::MoveY(*_groundObject, _groundObject->Position().y - FallDepth, FallSeconds)
        .Ease(Ease::InQuart)
        .OnComplete([ground] {
            // Into the soft balls below, so that the hole reads as a hole.
            Tween::MoveY(*ground, ground->Position().y - SinkDepth, SinkSeconds)
                .Ease(Ease::InQuad)
                .OnComplete([ground] { ground->SetActive(false); });
        });
    Ref<NavSurface> surface = _aiSurface;
    Tween::After(Object(), SurfaceSeconds, [surface] {
        if (surface) surface->Object().SetActive(false);
    });
}

void GroundPiece::GroundCollider_Activate(bool value) {
    if (_colliders) _colliders->SetActive(value);
}

void GroundPiece::FallIndicator_Activate() {
    if (_animator) _animator->SetTrigger("Beware");
}

void ArenaController::FirstOrder() {
    GroundPieces.front()->Fall();
    _currentOrder = 1;
    if (!IsLast(_currentOrder)) CurrentGroundPiece().FallIndicator_Activate();
    _remainGroundPieces.assign(GroundPieces.begin() + 1, GroundPieces.end());
    Controller::Instance().SetAiControllerForGrounds(_remainGroundPieces);
    // Needs at least two pieces: with one, the lookup at order 1 throws.
    _timeCount = CurrentGroundPiece().Duration();
    CountDownTimer->Activate();
    _count = Every(1, 1, [this] { CountInvoke(); });
    Doll->Patrol_Start();
}

void ArenaController::CountInvoke() {
    // A count of 6 shows 5, 4, 3, 2 and 1, and the sixth tick ends it without a display.
    _timeCount -= 1;
    // A count that starts at 0 or less ends on its first tick.
    if (_timeCount <= 0) {
        if (!IsLast(_currentOrder)) {
            NextOrder();
        } else {
            Controller::Instance().FinishGame();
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
    std::erase_if(_remainGroundPieces, [&](const auto& piece) { return piece.Get() == &falling; });
    _currentOrder += 1;
    if (!IsLast(_currentOrder)) CurrentGroundPiece().FallIndicator_Activate();
    Controller::Instance().SetAiControllerForGrounds(_remainGroundPieces);
    // Looks up the current piece when the half second is over. As a piece stands for at least a
    // second, that is still the one made current here.
    Tween::After(Object(), CollidersAfterSeconds, [this] { CurrentGroundPiece().GroundCollider_Activate(true); });
    Controller::Instance().OnNextOrder(CurrentGroundPiece().CameraOffset());
    Doll->Patrol_Start();
    _timeCount = CurrentGroundPiece().Duration();
}

void ArenaController::StopCount() {
    CountDownTimer->DeActivate();
    _count.Stop();
}

}  // namespace HideArena
