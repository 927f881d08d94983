/*
 * Runs the thrower as a loop of wobble, throw and hit or miss. The end of a wobble calls Shoot,
 * which after a random delay calls Launch; the ball's Collided event comes back to OnHit, which
 * clears the way for the next throw or reports the stock used up. `_shooting` holds back a second
 * throw while one is under way, and `_finished` stops the loop. Initialize has to come before
 * Activate, since Launch writes to the score board it stores.
 */
#include "minigames/set1/dodge_ball/Turret.h"

#include "minigames/set1/dodge_ball/Tuning.h"

namespace DodgeBall {

void DodgeBallTurretBehaviour::Initialize(DodgeBallScoreBoardManager& scoreBoard) {
    _scoreBoardManager = scoreBoard;
    scoreBoard.UpdateLeftBallCount(Stock());
    for (const auto& ball : _ballBehaviours) {
        ball->Initialize();
        ball->Collided.Add(this, &DodgeBallTurretBehaviour::OnHit);
    }
}

void DodgeBallTurretBehaviour::Activate() {
    LoopyRotate();
    Tween::After(Object(), Tuning::LaunchDelay, [this] { Shoot(); });
}

void DodgeBallTurretBehaviour::LoopyRotate() {
    if (Tween::AnyOn(*_upperBodyToRotate) || _finished) return;
    const bool aboutSide = Chance().Value() >= 1 - Tuning::XAxisChance;
    const Vec3 axis = aboutSide ? Axis::Right : Axis::Forward;
    const float angle = aboutSide ? Chance().Range(_xRotMin, _xRotMax) : Chance().Range(_zRotMin, _zRotMax);
    const float seconds = Chance().Range(Tuning::WobbleMin, Tuning::WobbleMax);
    Tween::TurnLocal(*_upperBodyToRotate, axis, angle, seconds)
        .Ease(Ease::InOutSine)
        .PingPong(1)
        .OnComplete([this, aboutSide] {
            if (aboutSide) {
                LoopyRotate();
                Shoot();
            } else {
                Shoot();
                LoopyRotate();
            }
        });
}

void DodgeBallTurretBehaviour::Shoot() {
    if (_finished || _shooting) return;
    _shooting = true;
    ++_currentIndex;
    Tween::After(Object(), Chance().Range(_shootDelayMin, _shootDelayMax), [this] { Launch(); });
}

void DodgeBallTurretBehaviour::Launch() {
    if (_currentIndex >= Stock()) return;
    OnLaunched();
    // The ball being thrown no longer counts: the first of 5, at index 0, leaves 5 - 0 - 1 = 4.
    _scoreBoardManager->UpdateLeftBallCount(Stock() - _currentIndex - 1);
    const auto index = std::size_t(_currentIndex);
    if (index < _visualBallsOnInventory.size()) {
        Tween::Scale(*_visualBallsOnInventory[index], Factors{0}, Tuning::ShrinkSeconds);
    }
    DodgeBallTurretBallBehaviour& ball = *_ballBehaviours[index];
    // Moved out of the hand with its world pose kept, so her wobble no longer swings the flying
    // ball.
    ball.Object().SetParent(*Object().Parent(), Keep::WorldPose);
    ball.FollowPath(_target->Position());
}

void DodgeBallTurretBehaviour::OnHit(bool isPlayerHit) {
    if (_finished) return;
    _shooting = false;
    const bool ballsLeft = _currentIndex + 1 < Stock();
    if (isPlayerHit) {
        ++_hitCount;
        if (_hitCount >= Tuning::HitsToLose) {
            // No new wobble follows, as the rules answer this hit by ending the court through
            // Dispose.
            OnPlayerHit();
            return;
        }
        if (!ballsLeft) {
            _finished = true;
            OnInventoryEmptied();
            return;
        }
        OnPlayerHit();
    }
    if (ballsLeft) {
        LoopyRotate();
    } else {
        _finished = true;
        OnInventoryEmptied();
    }
}

void DodgeBallTurretBehaviour::Dispose() {
    _finished = true;
    // Drops a Shoot or Launch that is still waiting out its delay.
    Tween::CancelAll(Object());
    Tween::CancelAll(*_upperBodyToRotate);
}

}  // namespace DodgeBall
