/*
 * Runs a round of the maze: it starts the camera, the dolls' sweeps and the runner, then turns
 * what the runner's volume enters into a win or a loss. Whichever comes first settles the round,
 * and a later one returns at once. Both stop the camera and the runner's input before the delayed
 * result.
 */
#include "minigames/contest/doll_maze/Controller.h"

namespace DollMaze {

void Controller::Init() {
    _joystick->OnFirstTouch.Add(this, &Controller::CloseTutorial);
    if (!CurrentLevel().Object().IsActive()) CurrentLevel().Object().SetActive(true);
    _cameraController->Follow_Start(Player().Object());
    for (const auto& doll : CurrentLevel().Dolls()) doll->Looking_Start();
    Player().Init(*_joystick);
    Player().Movement_Enabled();
}

// Unsubscribes itself first, so that later touches start no second closing routine.
void Controller::CloseTutorial() {
    _joystick->OnFirstTouch.Remove(this, &Controller::CloseTutorial);
    Start(CloseTutorialLate());
}

Routine Controller::CloseTutorialLate() {
    co_await Seconds(Tuning::TutorialSeconds);
    if (_tutorial) _tutorial->SetActive(false);
}

void Controller::OnPlayerEntered(Collider& other) {
    if (other.Object().Find<Triggers::FinishTrigger>()) FinishGame();
    if (auto* seen = other.Object().Find<Triggers::DollTrigger>()) {
        seen->Doll().Fire();
        FailGame();
    }
}

void Controller::FinishGame() {
    if (HasOutcome()) return;
    VibrationManager::Vibrate(HapticTypes::Success);
    _cameraController->Follow_Stop();
    Player().Movement_Disabled();
    Player().Finished();
    SceneObject& runner = Player().Object();
    const Vec3 to = CurrentLevel().FinishRunTo().Position();
    runner.SetRotation(Facing(Flat(to - runner.Position())));
    Tween::Move(runner, to, Tuning::FinishRunSeconds);
    Won(Tuning::WinSeconds);
}

void Controller::FailGame() {
    if (HasOutcome()) return;
    VibrationManager::Vibrate(HapticTypes::Failure);
    _cameraController->Follow_Stop();
    // Only a loss stops the sweeps, so the doll that fired holds her gaze where she caught the
    // runner.
    for (const auto& doll : CurrentLevel().Dolls()) doll->Looking_Stop();
    Player().Movement_Disabled();
    Player().Busted();
    Lost(Tuning::LossSeconds);
}

}  // namespace DollMaze
