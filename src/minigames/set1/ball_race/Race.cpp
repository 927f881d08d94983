/*
 * Runs the race from the first throw to the win or loss. One ball at a time listens to the swipe:
 * its throw disconnects it, and the end of its turn connects the next, so a swipe in between
 * throws nothing. Scores move the player's horse, which wins as soon as its target reaches the
 * finish, while a rival wins only once its slide has ended there. Either result disconnects the
 * race's events before the ending plays.
 */
#include "minigames/set1/ball_race/Race.h"

#include "minigames/set1/ball_race/Tuning.h"

namespace BallRace {

void BallRaceGameplayManager::Begin() {
    SubscribeEvents();
    TakeBall(0);
    Tween::After(Object(), Tuning::CameraDelaySeconds, [this] {
        Tween::MoveLocalZ(*GameplaySetup::_camera, Tuning::PlayCameraZ, Tuning::CameraSeconds).Ease(Ease::InBack);
    });
}

void BallRaceGameplayManager::SubscribeEvents() {
    for (const auto& ball : _balls) {
        ball->OnRoll.Add(this, &BallRaceGameplayManager::Iterate);
        ball->OnSwipe.Add(this, &BallRaceGameplayManager::UnSubscribeSwipe);
        ball->OnScore.Add(this, &BallRaceGameplayManager::OnScoreEvent);
    }
    _horseController->OnPointReachedImmediate.Add(this, &BallRaceGameplayManager::OnPlayerWin);
    _aiManager->OnAIReachedPoint.Add(this, &BallRaceGameplayManager::OnAIWin);
}

void BallRaceGameplayManager::UnSubscribeEvents() {
    // Only the race's own: the rivals' rolls, the balls' turns, the horses' moves, the lights.
    Tween::CancelAllWithin(Game().Object());
    for (const auto& ball : _balls) {
        ball->OnRoll.RemoveAll(this);
        ball->OnSwipe.RemoveAll(this);
        ball->OnScore.RemoveAll(this);
    }
    if (_currentBall) _fingerSwipe->Swiped.RemoveAll(_currentBall.Get());
    _fingerSwipe->SetEnabled(false);
    _horseController->OnPointReachedImmediate.RemoveAll(this);
    _aiManager->OnAIReachedPoint.RemoveAll(this);
    _aiManager->Dispose();
}

void BallRaceGameplayManager::TakeBall(int index) {
    _currentBall = _balls.at(std::size_t(index));
    _fingerSwipe->Swiped.Add(_currentBall.Get(), &RaceBallBehaviour::Force);
    // Already the next ball's index: with four balls it is 4 after the last, and Iterate then goes
    // back to 0.
    _index = index + 1;
}

void BallRaceGameplayManager::UnSubscribeSwipe() { _fingerSwipe->Swiped.RemoveAll(_currentBall.Get()); }

void BallRaceGameplayManager::Iterate() {
    TakeBall(_index >= int(_balls.size()) ? 0 : _index);
    _currentBall->Activate();
    _currentBall->Initialize();
}

void BallRaceGameplayManager::OnScoreEvent(HoleColor color) {
    // Yellow moves the horse 1, blue 2, red 3. This call can win the race before it returns, so
    // _completed is checked below; a flash would replace the win's blink.
    _horseController->AppendMove(float(int(color) + 1));
    VibrationManager::TransientVibration(std::min(1.0f, Tuning::ScoreKick + float(int(color)) * Tuning::ScoreKickStep),
                                         1);
    if (!_completed) _bulbManager->OnScoreCondition(color);
}

void BallRaceGameplayManager::OnPlayerWin() {
    _completed = true;
    // Goes first, since it cancels the game's running tweens and would take the camera moves below
    // with them.
    UnSubscribeEvents();
    Tween::MoveLocal(*GameplaySetup::_camera, Tuning::WinCameraPosition, Tuning::CameraSeconds);
    const Vec3 turn = ToEuler(GameplaySetup::_camera->LocalRotation());
    Tween::RotateLocal(*GameplaySetup::_camera, {turn.x, Tuning::WinCameraYaw, turn.z}, Tuning::CameraSeconds);
    _bulbManager->WinCondition();
    Won(Tuning::WinShowSeconds + Tuning::WinSeconds);
}

void BallRaceGameplayManager::OnAIWin() {
    UnSubscribeEvents();
    Lost(Tuning::LossSeconds);
}

}  // namespace BallRace
