/*
 * Builds the chosen level, ties the scene's camera, countdown and touch input to it, and turns its
 * outcome into a win or a loss. The first tap starts the clock, the level and the camera together.
 */
#include "minigames/contest/glass_bridge/Manager.h"

namespace GlassBridge {

void Manager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    _currentLevel = Object().Instantiate(LevelAt(_levelPrefabs, minigameLevelIndex));
    _currentLevel->Initialize(*_inputManager);
    _currentLevel->OnComplete.Add(this, &Manager::Finish);

    _cameraFollower = _camera->Object().Get<Follower>();
    _cameraFollower->Initialize();
    _cameraFollower->TargetToFollow = _currentLevel->PlayerController->Object();

    _countDown->Initialize(_currentLevel->TimeLimit);
    _countDown->OnTimeComplete.Add(this, &Manager::CountDownEnded);
    _inputManager->OnSelected.Add(this, &Manager::TapToStart);
}

void Manager::OnJustAfterMiniGameDeActivated() {
    // The follower is set only on activation, hence the test.
    if (_cameraFollower) Tween::CancelAll(_cameraFollower->Object());
}

void Manager::TapToStart(const PointerEvent&) {
    _inputManager->OnSelected.Remove(this, &Manager::TapToStart);
    _tapToStart->SetActive(false);
    _countDown->StartCount = true;
    _currentLevel->StartLevel();
    _cameraFollower->Enabled = true;
}

void Manager::CountDownEnded() {
    _countDown->OnTimeComplete.Remove(this, &Manager::CountDownEnded);
    _currentLevel->PlayerController->Dispose();
    _currentLevel->BreakAllGlasses();
    _currentLevel->PlayerController->ActivateRagDoll();
    Finish(false);
}

void Manager::Finish(bool isSuccess) {
    _countDown->StartCount = false;
    // Once a time-out has decided the attempt, a later outcome from the level must not be reported
    // as a second one.
    _currentLevel->OnComplete.Remove(this, &Manager::Finish);
    if (isSuccess) {
        // The swing needs the follower still enabled, so only a loss switches it off.
        _cameraFollower->ConvertToFinish();
        Won(WinSeconds);
    } else {
        _cameraFollower->Enabled = false;
        Lost(LossSeconds);
    }
}

}  // namespace GlassBridge
