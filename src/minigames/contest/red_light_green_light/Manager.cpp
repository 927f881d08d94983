/*
 * Runs the minigame around a race that is created from a template on activation. The steps depend
 * on their order: the level is instantiated and initialized before activation, and its doll,
 * runners and lasers are wired up after it. The first touch starts the doll and the rivals, her
 * events then drive the lights and the warning image, and a win or a catch goes through EndRace
 * before the result is reported.
 */
#include "minigames/contest/red_light_green_light/Manager.h"

#include "framework/GameConfig.h"

namespace RedLightGreenLight {
namespace {

constexpr float WinSeconds = 2;
constexpr float CaughtSeconds = 3;

}  // namespace

void RedLightGreenLightLevel::Initialize() {
    // DumbAI derives from Rival, so the reckless runners are to be gathered here as well.
    AIs = _aiParent->FindAllInChildren<Rival>();
    Lasers = _laserParent->FindAllInChildren<LaserWindow>();
    _laserParent->SetActive(!GameConfig::BigRedButtonPushed());
}

void Manager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    _currentLevel = Object().Instantiate(LevelAt(Levels, minigameLevelIndex));
    _oldEnvironment->SetActive(GameConfig::BigRedButtonPushed());
    _newEnvironment->SetActive(!GameConfig::BigRedButtonPushed());
    _camera = _currentLevel->Camera;
    _ebeBehaviour = _currentLevel->EbeBehaviour;
    // Fills the AIs and Lasers lists that OnJustAfterMiniGameActivated hands to the runners.
    _currentLevel->Initialize();
}

void Manager::OnJustAfterMiniGameActivated() {
    _ebeBehaviour->Object().SetActive(true);
    // The manager hears the first touch before the runner does, so that touch starts the race and then the run.
    _zorpishInputManager->Selected.Add(this, &Manager::OnStarted);
    _ebeBehaviour->AboutToLook.Add(this, &Manager::OnEbeAboutToLook);
    _ebeBehaviour->NotLooking.Add(this, &Manager::OnEbeNotLooking);
    _ebeBehaviour->Looking.Add(this, &Manager::OnEbeLooking);
    for (const auto& light : _trafficLights) light->LightGreen(false);

    _playerBehaviour = _currentLevel->PlayerBehaviour;
    _playerBehaviour->Initialize(*_zorpishInputManager, *_ebeBehaviour, _currentLevel->Lasers);
    _playerBehaviour->Caught.Add(this, &Manager::OnCaught);
    _playerBehaviour->ReachedEnd.Add(this, &Manager::OnReachedEnd);
    for (const auto& rival : _currentLevel->AIs) rival->Initialize(*_ebeBehaviour, _currentLevel->Lasers);
    _easyTutorialHandler->ShowWithCustomCamera(0, *_camera);
}

void Manager::OnJustBeforeMiniGameDeActivated() { VibrationManager::StopAllHaptics(); }

void Manager::OnJustAfterMiniGameDeActivated() {
    // The player is set only after activation, while the doll is set before it, so only the player
    // may still be null here.
    if (_playerBehaviour) _playerBehaviour->Dispose();
    _ebeBehaviour->Dispose();
}

void Manager::OnStarted() {
    // Unhooked at once, or each later touch would restart the doll's phase and the rivals' start.
    _zorpishInputManager->Selected.Remove(this, &Manager::OnStarted);
    _easyTutorialHandler->Finish();
    _ebeBehaviour->GreenLight(false);
    for (const auto& rival : _currentLevel->AIs) rival->StartRunning();
}

void Manager::OnEbeAboutToLook() {
    for (const auto& light : _trafficLights) light->FlashRed();
    // Drops an earlier flash, so that a single tween works on the image.
    _redTween.Cancel();
    _redTween = Flash(Object(), *_warningImage);
}

void Manager::OnEbeLooking() {
    _redTween.Cancel();
    _warningImage->SetActive(true);
    for (const auto& light : _trafficLights) light->LightRed();
}

void Manager::OnEbeNotLooking(bool checkWarningImage) {
    // False marks the first green light, when there is no red phase to clear away.
    if (!checkWarningImage) return;
    for (const auto& light : _trafficLights) light->LightGreen(true);
    _warningImage->SetActive(false);
}

void Manager::OnReachedEnd() {
    EndRace();
    _warningImage->SetActive(false);
    // A win stops the doll and the rivals. A catch leaves them going, and the doll is then stopped
    // on deactivation.
    _ebeBehaviour->Dispose();
    for (const auto& rival : _currentLevel->AIs) rival->Dispose();
    Won(WinSeconds);
}

void Manager::OnCaught() {
    EndRace();
    Lost(CaughtSeconds);
}

void Manager::EndRace() {
    // Without this, a doll still taking turns after a catch would change the lights and the
    // warning image again.
    _ebeBehaviour->AboutToLook.RemoveAll(this);
    _ebeBehaviour->NotLooking.RemoveAll(this);
    _ebeBehaviour->Looking.RemoveAll(this);
    _playerBehaviour->Dispose();
    for (const auto& light : _trafficLights) light->LightGreen(true);
    for (const auto& light : _trafficLights) light->LightRed();
    for (const auto& light : _trafficLights) light->Close();
    _redTween.Cancel();
    VibrationManager::StopAllHaptics();
}

}  // namespace RedLightGreenLight
