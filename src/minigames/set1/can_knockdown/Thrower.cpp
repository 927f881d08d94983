/*
 * Brings balls to the desk in turn, slides the waiting one with the finger and shoots it on
 * release. A release also books the ball's putting away and asks the gameplay for the next throw.
 * InitThrower must run first, as it hooks up the input, hits and landings that drive all this.
 */
#include "minigames/set1/can_knockdown/Thrower.h"

#include "minigames/set1/can_knockdown/Rules.h"
#include "minigames/set1/can_knockdown/Tuning.h"

namespace CanKnockdown {

using namespace Tuning;

void CanKnockdown_BallThrower::InitThrower(CanKnockdown_Gameplay& gameplay) {
    _gameplay = gameplay;
    _input->OnDragged.Add(this, &CanKnockdown_BallThrower::Drag);
    _input->OnReleased.Add(this, &CanKnockdown_BallThrower::Release);
    for (const auto& ball : _balls) {
        ball->BallHitCan.Add(this, &CanKnockdown_BallThrower::ShowParticle);
        ball->Landed.Add(this, [this, &ball = *ball] { _gameplay->BallLanded(ball); });
    }
}

void CanKnockdown_BallThrower::BringNextBall(int i) {
    // Wraps round the list: with 3 balls, throw 7 takes ball 1.
    _currentBall = _balls[std::size_t(i) % _balls.size()];
    CanKnockdown_Ball& ball = *_currentBall;
    ball.Take(*_ballContainer);
    // Keeping the world pose lets the tween start where the ball lay; its local target of zero is
    // the throwing spot itself.
    ball.Object().SetParent(*_ballInitialPoint, Keep::WorldPose);
    ball.Object().Get<ThrownBody>().ScaleUp();
    _bring = Tween::MoveLocal(ball.Object(), {}, BringSeconds).Ease(Ease::InOutQuad).OnComplete([this, &ball] {
        ball.ReadyToShoot();
        _input->inputGo = true;
    });
}

void CanKnockdown_BallThrower::Drag(float x) {
    if (_currentBall) _currentBall->SetBallDrag(std::clamp(x, -DeskHalfWidth, DeskHalfWidth));
}

void CanKnockdown_BallThrower::Release(float dragTime, Vec3 target) {
    CanKnockdown_Ball& ball = *_currentBall;
    // With limits of 0.3 and 1, a 0.1 second drag gives a 0.3 second flight.
    ball.ShootBall(target, std::clamp(dragTime, _minTravelDuration, _maxTravelDuration));
    RestoreOldBall(ball);
    _gameplay->SetNextBall();
}

void CanKnockdown_BallThrower::RestoreOldBall(CanKnockdown_Ball& ball) { ball.PutAwayLater(); }

void CanKnockdown_BallThrower::ShowParticle(Vec3 point) {
    _dustParticle->Stop();
    _dustParticle->Object().SetPosition(point);
    _dustParticle->Play();
}

}  // namespace CanKnockdown
