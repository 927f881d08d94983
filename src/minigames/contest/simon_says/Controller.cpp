#include "minigames/contest/simon_says/Controller.h"

namespace SimonSays {

void Controller::Init(int levelIndex) {
    GameFinished = false;
    _currentLevel = Object().Instantiate(LevelAt(_levels, levelIndex));
    _joystick->OnFirstTouch.Add(this, &Controller::StartGame);
    _cameraController->Follow_Start(_currentLevel->Player().Object());
    _currentLevel->AIController().Init();
    _currentLevel->AIController().RemainAi_Init();
    _currentLevel->Player().Init(*_joystick);
}

void Controller::StartGame() {
    _joystick->OnFirstTouch.Remove(this, &Controller::StartGame);
    _currentLevel->Player().Movement_Enabled();
    Start(StartGameLate());
}

Routine Controller::StartGameLate() {
    co_await Seconds(Tuning::TutorialSeconds);
    _tutorial->SetActive(false);
    co_await Seconds(Tuning::TutorialSeconds);
    _currentLevel->GroundController().RiseNextOrder();
}

void Controller::CloseStartColliders() {
    for (const auto& collider : _startColliders) collider->SetActive(false);
}

void Controller::Finish() {
    if (GameFinished) return;
    GameFinished = true;
    Player::PlayerController& player = _currentLevel->Player();
    player.Movement_Disabled();
    _cameraController->Follow_Stop();
    player.Victory();
    Won(Tuning::OutcomeSeconds);
}

void Controller::Fail() {
    if (GameFinished) return;
    GameFinished = true;
    Player::PlayerController& player = _currentLevel->Player();
    player.Movement_Disabled();
    _cameraController->Follow_Stop();
    player.Fall();
    Lost(Tuning::OutcomeSeconds);
}

Routine Controller::FinishBrokenLate() {
    co_await Seconds(Tuning::BrokenSeconds);
    if (GameFinished) co_return;
    GameFinished = true;
    Won(0);
}

}  // namespace SimonSays
