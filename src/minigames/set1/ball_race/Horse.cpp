/*
 * Moves a horse by adding each step to a stored target rather than to where it stands, so hits
 * that come during a slide add up. The parent object slides while the horse tilts on it, and the
 * end of a slide decides whether the finish is reached.
 */
#include "minigames/set1/ball_race/Horse.h"

#include "minigames/set1/ball_race/Tuning.h"

namespace BallRace {
namespace {

/// Past the target and back, and a smaller wobble after: a spring that settles.
const Curve Spring = Curve::Linear({{0, 0}, {0.3f, 1.18f}, {0.5f, 0.92f}, {0.68f, 1.05f}, {0.85f, 0.98f}, {1, 1}});

}  // namespace

void HorseController::AppendMove(float unit) {
    OnStartMoving();
    _targetPosition -= unit;
    if (_targetPosition <= Tuning::FinishX) {
        // Raised before the last slide starts, because the race's win handler cancels running
        // tweens and would take this slide too. With the finish at -11.2, a step of 3 from -9
        // gives -12, cut back to -11.2.
        OnPointReachedImmediate();
        _targetPosition = Tuning::FinishX;
    }
    Move(_targetPosition);
}

void HorseController::Move(float x) {
    Tween::CancelAll(*_horseParent);
    Tween::MoveX(*_horseParent, x, Tuning::MoveSeconds).OnComplete([this] { CheckReached(); });
    Ticklish();
}

void HorseController::Ticklish() {
    Tween::Value(Object(), 0.0f, Tuning::WobbleDegrees, Tuning::WobbleSeconds, [this](float degrees) {
        Tilt(degrees);
    }).Ease(Ease::Shake);
}

void HorseController::RearUp() {
    Tween::Value(Object(), 0.0f, Tuning::RearDegrees, Tuning::RearSeconds, [this](float degrees) {
        Tilt(degrees);
    }).Ease(Spring);
}

void HorseController::CheckReached() {
    OnEndMoving();
    if (_horseParent->Position().x > Tuning::ReachedX) return;
    RearUp();
    OnPointReached();
}

void HorseController::Tilt(float degrees) { Object().SetLocalRotation(_rest * FromEuler({degrees, 0, 0})); }

}  // namespace BallRace
