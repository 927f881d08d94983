/*
 * Runs one race by answering events from the input, the doll and the player. Prepare gathers the
 * rivals and laser windows, which Begin hands to the runners along with the doll. The first press
 * starts the doll and the rivals, and from then on her events drive the lights and the red
 * warning. A win and a catch both pass through EndRace before the result is reported.
 */
#include "minigames/contest/red_light_green_light/Level.h"

#include "framework/GameConfig.h"

namespace RedLightGreenLight {

void RedLightGreenLightLevel::Prepare(int) {
    // One flag decides the look: the old environment shows when it is set, the new one and the
    // lasers when it is not.
    _oldEnvironment->SetActive(GameConfig::BigRedButtonPushed());
    _newEnvironment->SetActive(!GameConfig::BigRedButtonPushed());
    AIs = _aiParent->FindAllInChildren<Rival>();
    Lasers = _laserParent->FindAllInChildren<LaserWindow>();
    _laserParent->SetActive(!GameConfig::BigRedButtonPushed());
}

void RedLightGreenLightLevel::Begin() {
    EbeBehaviour->Object().SetActive(true);
    _zorpishInputManager->FirstPress.Add(this, &RedLightGreenLightLevel::OnStarted);
    EbeBehaviour->AboutToLook.Add(this, &RedLightGreenLightLevel::OnEbeAboutToLook);
    EbeBehaviour->NotLooking.Add(this, &RedLightGreenLightLevel::OnEbeNotLooking);
    EbeBehaviour->Looking.Add(this, &RedLightGreenLightLevel::OnEbeLooking);
    for (const auto& light : _trafficLights) light->LightGreen(false);

    PlayerBehaviour->Initialize(*_zorpishInputManager, *EbeBehaviour, Lasers);
    PlayerBehaviour->Caught.Add(this, &RedLightGreenLightLevel::OnCaught);
    PlayerBehaviour->ReachedEnd.Add(this, &RedLightGreenLightLevel::OnReachedEnd);
    // Rivals watch the doll from here on, but stand until OnStarted sends them off.
    for (const auto& rival : AIs) rival->Initialize(*EbeBehaviour, Lasers);
    _easyTutorialHandler->ShowWithCustomCamera(0, *OwnCamera());
}

void RedLightGreenLightLevel::End() {
    PlayerBehaviour->Dispose();
    // After a catch the doll is still taking turns, because OnCaught leaves her running; this
    // cancels her pending tweens.
    EbeBehaviour->Dispose();
}

/// The first touch starts the race, just before the same touch starts the player's run.
void RedLightGreenLightLevel::OnStarted() {
    _easyTutorialHandler->Finish();
    EbeBehaviour->GreenLight(false);
    for (const auto& rival : AIs) rival->StartRunning();
}

void RedLightGreenLightLevel::OnEbeAboutToLook() {
    for (const auto& light : _trafficLights) light->FlashRed();
    _redTween.Cancel();
    _redTween = Flash(Object(), *_warningImage);
}

void RedLightGreenLightLevel::OnEbeLooking() {
    // The flash is cancelled first, so that it no longer works on the image that now stays on.
    _redTween.Cancel();
    _warningImage->SetActive(true);
    for (const auto& light : _trafficLights) light->LightRed();
}

void RedLightGreenLightLevel::OnEbeNotLooking(bool checkWarningImage) {
    // The first green light passes false: Begin has already set the lights to green.
    if (!checkWarningImage) return;
    for (const auto& light : _trafficLights) light->LightGreen(true);
    _warningImage->SetActive(false);
}

void RedLightGreenLightLevel::OnReachedEnd() {
    EndRace();
    _warningImage->SetActive(false);
    EbeBehaviour->Dispose();
    for (const auto& rival : AIs) rival->Dispose();
    VibrationManager::StopAllHaptics();
    // Comes after the stop, which would otherwise cut this buzz off too.
    VibrationManager::Vibrate(HapticTypes::Success);
    Won(Tuning::WinSeconds);
}

void RedLightGreenLightLevel::OnCaught() {
    EndRace();
    VibrationManager::StopAllHaptics();
    VibrationManager::Vibrate(HapticTypes::Failure);
    Lost(Tuning::CaughtSeconds);
}

void RedLightGreenLightLevel::EndRace() {
    // The doll may go on after a catch, so her events are cut off before the lights get their last
    // state.
    EbeBehaviour->AboutToLook.RemoveAll(this);
    EbeBehaviour->NotLooking.RemoveAll(this);
    EbeBehaviour->Looking.RemoveAll(this);
    PlayerBehaviour->Dispose();
    for (const auto& light : _trafficLights) light->LightGreen(true);
    for (const auto& light : _trafficLights) light->LightRed();
    for (const auto& light : _trafficLights) light->Close();
    _redTween.Cancel();
    VibrationManager::StopAllHaptics();
}

}  // namespace RedLightGreenLight
