/*
 * Wakes the shape buttons and puts them to sleep, passing on their clicks only while they are
 * awake and fading them otherwise. Init leaves them faded and DeInit puts them back to sleep.
 */
#include "minigames/set2/hop_scotch/Buttons.h"

void HopScotchButtonManager::Init() {
    _animEventDetector->AnimEventOccuredNonParam.Add(this, &HopScotchButtonManager::OnButtonAnimFinished);
    Fade(_asleepOpacity);
}

void HopScotchButtonManager::DeInit() {
    _animEventDetector->AnimEventOccuredNonParam.Remove(this, &HopScotchButtonManager::OnButtonAnimFinished);
    DeActiveButtons();
}

void HopScotchButtonManager::OnButtonAnimFinished() { _animator->SetEnabled(false); }

void HopScotchButtonManager::ActiveButtons() {
    // A repeated call stops here; a second listener on a button would report one press twice.
    if (std::exchange(_active, true)) return;
    for (const Ref<HopScotchButton>& button : _buttons) {
        button->OnClicked.Add(this, &HopScotchButtonManager::ButtonClicked);
    }
    Fade(1);
}

void HopScotchButtonManager::DeActiveButtons() {
    if (!std::exchange(_active, false)) return;
    for (const Ref<HopScotchButton>& button : _buttons) {
        button->OnClicked.Remove(this, &HopScotchButtonManager::ButtonClicked);
    }
    Fade(_asleepOpacity);
}

void HopScotchButtonManager::Fade(float opacity) {
    for (const Ref<HopScotchButton>& button : _buttons) {
        SceneObject& face = button->Object().GetChild("Face");
        // A fade still running would pull against the new one.
        Tween::CancelAll(face);
        Tween::Fade(face, opacity, 0.12f);
    }
}
