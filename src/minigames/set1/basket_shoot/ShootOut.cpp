/*
 * Runs a shoot-out in which one ball at a time listens to the swipe. A swipe calls Force on the
 * current ball; that ball's OnSwipe takes it off the swipe, and its OnShoot brings in the next
 * through Iterate. Baskets are counted separately by the score trigger and win at Goal, while the
 * last throw starts a grace wait that ends in a loss. _index is the next ball to hand out, and
 * _ballsLeft counts those not yet thrown.
 */
#include "minigames/set1/basket_shoot/ShootOut.h"

#include "art/Palette.h"

namespace BasketShoot {

void BasketBossGameplayManager::Begin() {
    SubscribeEvents();
    SubscribeClothColliders();
    TakeBall(0);
    _ballsLeft = int(_balls.size());
}

void BasketBossGameplayManager::SubscribeEvents() {
    for (const auto& ball : _balls) {
        ball->OnShoot.Add(this, &BasketBossGameplayManager::Iterate);
        ball->OnSwipe.Add(this, &BasketBossGameplayManager::SwipeUnSubscribe);
    }
    _scoreTrigger->OnScored.Add(this, &BasketBossGameplayManager::ScoreTriggerOnScored);
}

void BasketBossGameplayManager::RemoveBallHandlers() {
    for (const auto& ball : _balls) {
        ball->OnShoot.Remove(this, &BasketBossGameplayManager::Iterate);
        ball->OnSwipe.Remove(this, &BasketBossGameplayManager::SwipeUnSubscribe);
    }
    _swipe->SetEnabled(false);
}

void BasketBossGameplayManager::UnSubscribeEvents() {
    RemoveBallHandlers();
    _scoreTrigger->OnScored.Remove(this, &BasketBossGameplayManager::ScoreTriggerOnScored);
}

void BasketBossGameplayManager::SubscribeClothColliders() {
    _cloth->sphereColliders.clear();
    for (const auto& ball : _balls) _cloth->sphereColliders.push_back({ball->Physics.Collider, {}});
}

void BasketBossGameplayManager::TakeBall(int index) {
    // at() throws on an index out of range, so an empty ball list already fails here, from Begin.
    _currentBall = _balls.at(std::size_t(index));
    _swipe->Swiped.Add(_currentBall.Get(), &BasketballBehaviour::Force);
    _index = index + 1;
}

// Works on _currentBall, so it has to run before TakeBall moves on; otherwise the thrown ball
// would stay tied to the swipe.
void BasketBossGameplayManager::SwipeUnSubscribe() {
    _swipe->Swiped.Remove(_currentBall.Get(), &BasketballBehaviour::Force);
}

void BasketBossGameplayManager::Iterate() {
    BallsRemainConditioner();
    if (_index >= int(_balls.size())) {
        if (HasOutcome()) return;
        // The score trigger keeps its handler, so balls still in flight can win during the grace
        // wait.
        RemoveBallHandlers();
        Start(LastBallsInTheAir());
        return;
    }
    TakeBall(_index);
    _currentBall->Object().SetActive(true);
    _currentBall->ScaleUp();
}

Routine BasketBossGameplayManager::LastBallsInTheAir() {
    co_await Seconds(GraceSeconds);
    CancelGameTweens();
    Lost(0);  // A win in the meantime stands.
}

void BasketBossGameplayManager::CancelGameTweens() {
    Tween::CancelAllWithin(Game().Object());
    StopRoutines();
}

void BasketBossGameplayManager::BallsRemainConditioner() {
    // Equality colours the labels just once, as the count goes from 4 to 3.
    if (--_ballsLeft == FewBalls) {
        _ballsLeftText->color = Palette::Red;
        _ballsLeftCaption->color = Palette::Red;
    }
    _ballsLeftText->text = fmt::format(" {}", _ballsLeft);
}

void BasketBossGameplayManager::ScoreTriggerOnScored() {
    if (HasOutcome()) return;
    VibrationManager::ContinuousHaptic(Chance().Range(0.15f, 0.3f), Chance().Range(0.21f, 0.32f), 0.12f);
    // The increment happens inside the call, so the test against Goal sees the new score.
    _scoreText->text = fmt::format("{}/{}", ++_score, Goal);
    _hoopParticleSystem->Play();
    if (_score < Goal) return;
    // Also stops a waiting LastBallsInTheAir, so that no loss follows the win.
    CancelGameTweens();
    Won(WinSeconds);
    _scoreText->color = Palette::Green;
    UnSubscribeEvents();
}

}  // namespace BasketShoot
