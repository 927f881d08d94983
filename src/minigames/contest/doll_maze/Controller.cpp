#include "minigames/contest/doll_maze/Controller.h"

namespace DollMaze {

void Doll::Looking_Start() {
    const float ahead = _head->LocalEuler().y;
    _head->SetLocalEuler({0, ahead - _angle / 2, 0});
    Tween::TurnLocal(*_head, Axis::Up, _angle, _duration).Ease(Ease::InOutCubic).PingPong();
}

void Doll::Fire() {
    _radarObject->SetActive(false);
    _fireObject->SetActive(true);
}

void Controller::Init(int levelIndex) {
    _joystick->OnFirstTouch.Add(this, &Controller::CloseTutorial);
    _currentLevel = Object().Instantiate(LevelAt(_levels, levelIndex));
    if (!_currentLevel->Object().IsActive()) _currentLevel->Object().SetActive(true);
    _cameraController->Follow_Start(Player().Object());
    for (const auto& doll : _currentLevel->Dolls()) doll->Looking_Start();
    Player().Init(*_joystick);
    Player().Movement_Enabled();
}

void Controller::CloseTutorial() {
    _joystick->OnFirstTouch.Remove(this, &Controller::CloseTutorial);
    Start(CloseTutorialLate());
}

Routine Controller::CloseTutorialLate() {
    co_await Seconds(Tuning::TutorialSeconds);
    if (_tutorial) _tutorial->SetActive(false);
}

void Controller::FinishGame() {
    if (_finished) return;
    _finished = true;
    _cameraController->Follow_Stop();
    Player().Movement_Disabled();
    Player().Finished();
    SceneObject& runner = Player().Object();
    const Vec3 to = _currentLevel->FinishRunTo().Position();
    runner.SetRotation(Facing(Flat(to - runner.Position())));
    Tween::Move(runner, to, Tuning::FinishRunSeconds);
    Won(Tuning::WinSeconds);
}

void Controller::FailGame() {
    if (_finished) return;
    _finished = true;
    _cameraController->Follow_Stop();
    for (const auto& doll : _currentLevel->Dolls()) doll->Looking_Stop();
    Player().Movement_Disabled();
    Player().Busted();
    Lost(Tuning::LossSeconds);
}

namespace Triggers {

void PlayerTrigger::OnTriggerEnter(Collider& other) {
    if (!_rules) return;
    if (other.Object().Find<FinishTrigger>()) _rules->FinishGame();
    if (auto* seen = other.Object().Find<DollTrigger>()) {
        seen->Doll().Fire();
        _rules->FailGame();
    }
}

}  // namespace Triggers

namespace Player {

void PlayerController::Movement_Enabled() {
    JoystickPlayer::Movement_Enabled();
    _joystick->TouchStarted.Add(this, &PlayerController::SneakOff);
    _joystick->TouchEnded.Add(this, &PlayerController::SneakOn);
}

void PlayerController::Movement_Disabled() {
    JoystickPlayer::Movement_Disabled();
    _joystick->TouchStarted.Remove(this, &PlayerController::SneakOff);
    _joystick->TouchEnded.Remove(this, &PlayerController::SneakOn);
}

void PlayerController::Finished() {
    _characterController->SetEnabled(false);
    Movement_Disabled();
    _animationController->RunAnim();
}

void PlayerController::SneakOn() {
    if (_sneakOn) return;
    _sneakOn = true;
    VibrationManager::Vibrate(HapticTypes::MediumImpact);
    _playerTrigger->SetActive(false);
    _sneakParticle->SetActive(true);
    _playerModel->SetActive(false);
    _sneakObject->SetActive(true);
}

void PlayerController::SneakOff() {
    if (!_sneakOn) return;
    _sneakOn = false;
    _playerTrigger->SetActive(true);
    VibrationManager::Vibrate(HapticTypes::Selection);
    _sneakParticle->SetActive(false);
    _sneakObject->SetActive(false);
    _playerModel->SetActive(true);
}

}  // namespace Player
}  // namespace DollMaze
