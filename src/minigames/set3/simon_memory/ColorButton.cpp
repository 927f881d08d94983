/*
 * Lights and moves one coloured button, for the sequence through `TurnOn` and `TurnOff` and for
 * the player through press and release. `Initialize` has to run first, while the button is up and
 * unlit, because it stores the cap's place and the lamp's colour that the other methods go back
 * to.
 */
#include "minigames/set3/simon_memory/ColorButton.h"

#include "minigames/set3/simon_memory/Tuning.h"

namespace MiniGames::SimonMemory_Minigame::SimonMemoryScripts {

using namespace Tuning;

void ColorButton::Initialize() {
    _initialPosition = _cap->LocalPosition();
    _initialEmissionColor = _lamp->material.color;
    Disabled = true;
    // Comes after the lamp's colour is stored, since it paints the lamp with it.
    TurnOff();
}

void ColorButton::TurnOn() {
    _lit = true;
    _glow->SetActive(true);
    _lamp->material.color = _emissionColor;
    _lamp->material.glow = 0.9f;
    _voice->Play();
}

void ColorButton::TurnOff() {
    _lit = false;
    _glow->SetActive(false);
    _lamp->material.color = _initialEmissionColor;
    _lamp->material.glow = 0;
}

void ColorButton::OnObjectSelected(const PointerEvent&) {
    if (Disabled || !Reachable) return;
    VibrationManager::TransientVibration(1, 1);
    MoveCap(_pressDepth);
    TurnOn();
}

void ColorButton::OnObjectReleased(const PointerEvent&) {
    if (Disabled || !Reachable) return;
    VibrationManager::TransientVibration(0.35f, 1);
    Tween::CancelAll(*_cap);
    OnPressed(_memoryColor);
    MoveCap(0);
    TurnOff();
}

// Brings the button back up when no release will: a button disabled while held ignores its release
// and would stay down and lit.
void ColorButton::LiftUp() {
    TurnOff();
    Tween::CancelAll(*_cap);
    MoveCap(0);
}

// The depth counts from the stored rest and not from where the cap is now, so repeated presses
// cannot add up.
void ColorButton::MoveCap(float depth) { Tween::MoveLocal(*_cap, _initialPosition - Vec3{0, depth, 0}, PressSeconds); }

}  // namespace MiniGames::SimonMemory_Minigame::SimonMemoryScripts
