/*
 * Runs one candy from tracing to breaking and connects it to the minigame's manager. The manager
 * instantiates the chosen level and takes over its camera and canvas; the level moves itself from
 * stage to stage by callbacks and reports a loss back through the manager's single instance.
 */
#include "minigames/set1/candy_challenge/Manager.h"

namespace CandyChallenge {
namespace {

constexpr float PutAwaySeconds = 1;
constexpr float LossDelay = 1.5f;

}  // namespace

void PinStage::Dispose() {
    for (const auto& paintable : PaintableList) paintable->SetEnabled(false);
    PinController->Dispose();
    SceneObject& pin = *Pin;
    Tween::Scale(pin, 0, PutAwaySeconds).Ease(Ease::OutBack).OnComplete([&pin] { pin.SetActive(false); });
    ChangeCounterBehaviour->Object().SetActive(false);
}

void PinStage::DisposeOnFail() {
    for (const auto& paintable : PaintableList) paintable->SetEnabled(false);
    PinController->Dispose();
    ChangeCounterBehaviour->Object().SetActive(false);
}

void CandyChallengeGameplayManager::OnFirstFrame() {
    _pinStage.ChangeCounterBehaviour->OnPaintEnd.Add(this, &CandyChallengeGameplayManager::ChangeStage);
    _pinStage.ChangeCounterBehaviour->OnPaintEnd.Add(this, [this] { _pinStage.Dispose(); });
    _pinStage.PinController->PinBehaviour->OnFail = [this] {
        _pinStage.DisposeOnFail();
        FinishGame();
    };
}

// The crack stage starts inside the callback, not straight after the call, so its opening is tied
// to the needle's reset.
void CandyChallengeGameplayManager::ChangeStage() {
    _pinStage.PinController->ResetPosition([this] {
        _crackStage.PlayAnimation();
        _crackStage.OnInstaller();
    });
}

void CandyChallengeGameplayManager::FinishGame() {
    _crackStage.PlayFailText();
    Manager::Instance().OnCompleted(false, LossDelay);
}

void Manager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    // Registered before the level exists, because FinishGame reaches the manager through
    // Instance().
    MakeInstance(*this);
    _currentLevel = Object().Instantiate(LevelAt(_levelList, minigameLevelIndex));
    _camera = _currentLevel->Camera;
    _canvas = _currentLevel->Canvas;
}

}  // namespace CandyChallenge
