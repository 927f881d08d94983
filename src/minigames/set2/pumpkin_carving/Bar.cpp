/*
 * Shows progress as a filling bar and offers the next button once it is full. A press shrinks the
 * button away, and Dispose() does the same to the bar.
 */
#include "minigames/set2/pumpkin_carving/Bar.h"

#include "minigames/set2/pumpkin_carving/Tuning.h"

namespace PumpkinCarving {

using namespace Tuning;

void UIBarManager::OnFirstFrame() { NextButton->Clicked.Add(this, &UIBarManager::NextPressed); }

void UIBarManager::Fill(float value) {
    _filler->fill.amount = value / MaxAmount;
    // Skipped while the button is already on, so further filling doesn't restart its pop.
    if (_filler->fill.amount >= 1 && !Interactable()) ActivateNextButton();
}

void UIBarManager::ActivateNextButton() {
    SceneObject& button = NextButton->Object();
    NextButton->SetEnabled(true);
    button.SetActive(true);
    Tween::CancelAll(button);
    Tween::Scale(button, ButtonScale, ButtonPopSeconds).Ease(Ease::OutBack);
}

void UIBarManager::NextPressed() {
    SceneObject& button = NextButton->Object();
    NextButton->SetEnabled(false);
    // A pop still running would fight the shrink over the scale.
    Tween::CancelAll(button);
    Tween::Scale(button, 0, ButtonPopSeconds).Ease(Ease::InBack).OnComplete([&button] { button.SetActive(false); });
}

// Waits out the button's own shrink first.
void UIBarManager::Dispose() { Tween::Scale(Object(), 0, ButtonPopSeconds).Delay(ButtonPopSeconds).Ease(Ease::InBack); }

}  // namespace PumpkinCarving
