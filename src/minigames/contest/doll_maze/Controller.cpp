#include "minigames/contest/doll_maze/Controller.h"

namespace DollMaze {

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

}  // namespace DollMaze
