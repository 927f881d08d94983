/*
 * Runs a round from setup to outcome. Init wires the level's player and runners to the camera,
 * doors and count, then waits for the first touch, which calls StartGame. FinishGame and FailGame
 * both shut the round down through End before they report a win or a loss.
 */
#include "minigames/contest/i_have_you/Controller.h"

namespace IHaveYou {

void Controller::Init() {
    _player = CurrentLevel().PlayerController();
    _player->Init(*_modularDynamicJoystick);
    _cameraController->Follow_Start(_player->Object());
    _doorsController->FirstOpenGreen();

    AiController& roster = CurrentLevel().AIController();
    roster.Init();
    _gamePlayManager->CountdownTimer = _countdownTimer;
    _gamePlayManager->Init();
    _gamePlayManager->EliminateDuration = CurrentLevel().EliminateDuration();
    _gamePlayManager->AddPlayerToList(_player->GamePlayer());
    for (const auto& runner : roster.AIPlayers()) _gamePlayManager->AddPlayerToList(runner->GamePlayer());
    _gamePlayManager->Finished.Add(this, &Controller::FinishGame);
    _modularDynamicJoystick->OnFirstTouch.Add(this, &Controller::StartGame);
}

void Controller::StartGame() {
    // Unsubscribes itself, so later touches cannot start the doors and the count again.
    _modularDynamicJoystick->OnFirstTouch.Remove(this, &Controller::StartGame);
    Ref<SceneObject> tutorial = _tutorial;
    Tween::After(Object(), Tuning::TutorialSeconds, [tutorial] {
        if (tutorial) tutorial->SetActive(false);
    });
    _doorsController->DoorsAnimation_Start();
    _gamePlayManager->GamePlay_Start();
    _player->Movement_Enabled();
}

// Both outcomes call this before Victory or Fail, so the player's movement is already off by then.
void Controller::End() {
    _doorsController->DoorsAnimation_Stop();
    _miniDoll->Object().SetActive(false);
    _player->Movement_Disabled();
    Tween::CancelAll(Object());
}

void Controller::FinishGame() {
    // The first outcome stands: a Finished event that comes after a loss changes nothing.
    if (HasOutcome()) return;
    End();
    _player->Victory();
    CurrentLevel().AIController().RemainAi_Victory();
    VibrationManager::Vibrate(HapticTypes::Success);
    Won(Tuning::OutcomeSeconds);
}

void Controller::FailGame() {
    if (HasOutcome()) return;
    _gamePlayManager->StopCount();
    VibrationManager::Vibrate(HapticTypes::Failure);
    End();
    _player->Fail();
    Lost(Tuning::OutcomeSeconds);
}

}  // namespace IHaveYou
