/*
 * Runs a round from the first touch to a win or a loss. The touch frees the player and, after the
 * tutorial, raises the first row; from then on the floor starts its own rows and calls back here.
 */
#include "minigames/contest/simon_says/Controller.h"

namespace SimonSays {

void Controller::Init() {
    _joystick->OnFirstTouch.Add(this, &Controller::StartGame);
    _cameraController->Follow_Start(CurrentLevel().Player().Object());
    CurrentLevel().AIController().Init();
    CurrentLevel().AIController().RemainAi_Activate();
    CurrentLevel().Player().Init(*_joystick);
}

void Controller::StartGame() {
    _joystick->OnFirstTouch.Remove(this, &Controller::StartGame);
    CurrentLevel().Player().Movement_Enabled();
    Start(StartGameLate());
}

Routine Controller::StartGameLate() {
    co_await Seconds(Tuning::TutorialSeconds);
    _tutorial->SetActive(false);
    // The same wait runs twice: once with the tutorial showing, once more before the first row
    // rises.
    co_await Seconds(Tuning::TutorialSeconds);
    CurrentLevel().GroundController().RiseNextOrder();
}

void Controller::CloseStartColliders() {
    for (const auto& collider : _startColliders) collider->SetActive(false);
}

void Controller::Finish() {
    // The first outcome stands: a fall after a win, or a win after a fall, returns here.
    if (HasOutcome()) return;
    Player::PlayerController& player = CurrentLevel().Player();
    player.Movement_Disabled();
    _cameraController->Follow_Stop();
    player.Victory();
    VibrationManager::Vibrate(HapticTypes::Success);
    Won(Tuning::OutcomeSeconds);
}

void Controller::Fail() {
    if (HasOutcome()) return;
    Player::PlayerController& player = CurrentLevel().Player();
    player.Movement_Disabled();
    _cameraController->Follow_Stop();
    player.Fall();
    Lost(FallEnding());
}

Routine Controller::FallEnding() {
    co_await Seconds(Tuning::OutcomeSeconds);
    VibrationManager::Vibrate(HapticTypes::HeavyImpact);  // The splash.
}

// A fall before then still loses: the later win is then no outcome.
void Controller::FinishBroken() {
    // Movement and camera stay on during the wait, so the player can still fall.
    After(Tuning::BrokenSeconds, [this] { Won(0); });
}

}  // namespace SimonSays
