/*
 * Links the needle stage to the crack stage through callbacks set up in Begin. Finishing the
 * outline sends the needle home, then opens the crack stage; a needle failure shuts the first
 * stage down and reports a loss.
 */
#include "minigames/set1/candy_challenge/Gameplay.h"

#include "minigames/set1/candy_challenge/Tuning.h"

namespace CandyChallenge {

void PinStage::Dispose() {
    for (const auto& paintable : PaintableList) paintable->SetEnabled(false);
    PinController->Dispose();
    SceneObject& pin = *Pin;
    Tween::Scale(pin, 0, Tuning::PutAwaySeconds).Ease(Ease::OutBack).OnComplete([&pin] { pin.SetActive(false); });
    ChangeCounterBehaviour->Object().SetActive(false);
}

// Unlike Dispose, this leaves the needle rig in view.
void PinStage::DisposeOnFail() {
    for (const auto& paintable : PaintableList) paintable->SetEnabled(false);
    PinController->Dispose();
    ChangeCounterBehaviour->Object().SetActive(false);
}

void CandyChallengeGameplayManager::Begin() {
    _crackStage._rules = *this;
    _pinStage.ChangeCounterBehaviour->OnPaintEnd.Add(this, &CandyChallengeGameplayManager::ChangeStage);
    _pinStage.ChangeCounterBehaviour->OnPaintEnd.Add(this, [this] { _pinStage.Dispose(); });
    _pinStage.PinController->PinBehaviour->OnFail = [this] {
        _pinStage.DisposeOnFail();
        FinishGame();
    };
}

void CandyChallengeGameplayManager::ChangeStage() { Start(EnterCrackStage()); }

// The crack stage waits for the needle to arrive. Meanwhile PinStage::Dispose has disabled the
// controller, whose following would otherwise compete with the move home.
Routine CandyChallengeGameplayManager::EnterCrackStage() {
    co_await _pinStage.PinController->ResetPosition();
    _crackStage.PlayAnimation();
    _crackStage.OnInstaller();
}

void CandyChallengeGameplayManager::FinishGame() {
    _crackStage.PlayFailText();
    OnCompleted(false, Tuning::LossDelay);
}

}  // namespace CandyChallenge
