/*
 * Runs one pinata from the start button to its end. Begin() only loads the count and waits; the
 * first press of start builds the pool, then resumes the count and lets the bar and the pinata
 * act. From there hits, the bar and the count call in through events, and the first ending
 * detaches them all.
 */
#include "minigames/set2/pinata/Rules.h"

namespace Pinata {

void PinataLevelManager::Begin() {
    _timer->Initialize(_startTime);
    _tapToStartButton->Clicked.Add(this, &PinataLevelManager::TapToStart);
}

void PinataLevelManager::TapToStart() {
    if (std::exchange(_started, true)) return;
    _tapToStart->SetActive(false);
    _tapToStartButton->Object().SetActive(false);
    Init();
}

void PinataLevelManager::Init() {
    _particleManager->InitParticles();
    _timer->Resume();
    _timer->RanOut.Add(this, [this] { FinishGame(false); });
    _hitObject->OnHitObject.Add(this, &PinataLevelManager::OnHit);
    _barBehaviour->OnBarCompleted.Add(this, &PinataLevelManager::FinishGame);
    _barBehaviour->IsBarUpdate = true;
    _hitObject->IsEnabled = true;
}

void PinataLevelManager::OnHit(Vec3 point) {
    _barBehaviour->BarHit();
    _particleManager->PlayMarbleParticle(point);
    _camAnimator->SetTrigger(CameraKey::HitShake);
}

void PinataLevelManager::Dispose() {
    _hitObject->IsEnabled = false;
    _timer->Stop();
    _particleManager->CancelTween();
    _timer->RanOut.RemoveAll(this);
    _hitObject->OnHitObject.RemoveAll(this);
    _barBehaviour->OnBarCompleted.RemoveAll(this);
}

void PinataLevelManager::FinishGame(bool won) {
    // Detaching first keeps the other ending from calling in and deciding the level twice.
    Dispose();
    VibrationManager::Vibrate(won ? HapticTypes::Success : HapticTypes::Failure);
    won ? Won(Tuning::WinSeconds) : Lost(Tuning::LossSeconds);
}

}  // namespace Pinata
