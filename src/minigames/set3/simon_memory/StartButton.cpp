/*
 * Turns a touch into a press event and moves the cap down and back up, repainting it and switching
 * its sign at the end of each travel. A listener may set Disabled during OnPressed; the release is
 * then ignored and the cap stays down until LiftUp is called.
 */
#include "minigames/set3/simon_memory/StartButton.h"

#include "minigames/set3/simon_memory/Tuning.h"

namespace MiniGames::SimonMemory_Minigame::SimonMemoryScripts {

using namespace Tuning;

void StartButton::OnCreate() {
    PlayerInputBase::OnCreate();
    // Both travels are measured from here, so repeated presses can't shift the cap.
    _initialPosition = _cap->LocalPosition();
}

void StartButton::OnObjectSelected(const PointerEvent&) {
    if (Disabled || !Reachable) return;
    VibrationManager::TransientVibration(1, 1);
    OnPressed();
    Tween::MoveLocal(*_cap, _initialPosition - Vec3{0, _pressDepth, 0}, PressSeconds).OnComplete([this] {
        _meshRenderer->material.color = _down;
        _text->SetActive(false);
    });
}

void StartButton::OnObjectReleased(const PointerEvent&) {
    if (Disabled || !Reachable) return;
    OnFingerUp();
    LiftUp();
}

void StartButton::LiftUp() {
    VibrationManager::TransientVibration(0.35f, 1);
    Tween::CancelAll(*_cap);
    Tween::MoveLocal(*_cap, _initialPosition, PressSeconds).OnComplete([this] {
        _meshRenderer->material.color = _up;
        _text->SetActive(true);
    });
}

}  // namespace MiniGames::SimonMemory_Minigame::SimonMemoryScripts
