/*
 * Turns taps into a steadiness value that time drains, and drives the crosshair's position, its
 * look and the strength bar from it. StartStage subscribes Pump to presses and so needs the input
 * from Initialize first. Pump and OnFrame then share _pumpValue until a tap lifts it to AimTarget
 * and EndStage reports the position.
 */
#include "minigames/set2/ddakji/Envelope.h"

#include "framework/managers/VibrationManager.h"
#include "minigames/set2/ddakji/Tuning.h"

namespace Ddakji {

using namespace Tuning;

Envelope::Envelope(EnvelopeSetup setup)
    : ComponentWith(std::move(setup)),
      _from{-WobbleReach, 0, -WobbleReach},
      _center{0, 0, 0},
      _to{WobbleReach, 0, WobbleReach} {}

void Envelope::Initialize(Touch& input) { _input = input; }

void Envelope::StartStage() {
    _input->Pressed.Add(this, &Envelope::Pump);
    _crosshair->SetLocalPosition(_center);
    _crosshair->SetRotation(Facing(_camera->Object().Position() - _crosshair->Position()));
    ShowSteady(false);
    _crosshair->SetActive(true);
    // A quarter cycle gives along = 1 - |0.5 - 1| = 0.5, so the wobble sets out from the middle,
    // where the crosshair was just placed.
    _wobble = 0.25f;
    _stageStarted = true;
    _strengthBar->Show(true);
    _strengthBar->UpdateStrengthBar(0);
}

void Envelope::Pump() {
    if (!_stageStarted || _stageFinished) return;
    _pumpValue += AimPump;
    Managers::VibrationManager::Vibrate();
    Pumped(_pumpValue);
    if (_pumpValue >= AimTarget) EndStage();
}

void Envelope::OnFrame() {
    if (!_stageStarted || _stageFinished) return;
    // Stopping at zero keeps idle time from building a debt that later taps would have to repay.
    _pumpValue = std::max(_pumpValue - AimDrain * Time::Delta(), 0.0f);
    ShowSteady(_pumpValue >= SteadyFrom);
    // The ends of the wobble close in on the middle as the crosshair is steadied.
    const float t = Clamp01(_pumpValue / AimTarget);
    const Vec3 from = Lerp(_from, _center, t), to = Lerp(_to, _center, t);
    _wobble = std::fmod(_wobble + Time::Delta() / (2 * WobbleSeconds), 1.0f);
    const float along = 1 - std::abs(2 * _wobble - 1);  // 0 at `from`, 1 at `to`, back and forth.
    _crosshair->SetLocalPosition(Lerp(from, to, along));
    _strengthBar->UpdateStrengthBar(_pumpValue);
}

void Envelope::EndStage() {
    _strengthBar->Show(false);
    _stageFinished = true;
    _crosshair->SetActive(false);
    _input->Pressed.Remove(this, &Envelope::Pump);
    // The final tap does not move the crosshair, so this is where the last OnFrame left it, which
    // need not be _center.
    StageCompleted(_currentStage, _crosshair->Position());
}

void Envelope::ShowSteady(bool steady) {
    _green->SetActive(steady);
    _red->SetActive(!steady);
}

}  // namespace Ddakji
