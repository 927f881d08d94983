/*
 * Opens and closes a case on a tap. Tapped picks the direction from the present state, and both
 * directions go through Swing, which starts the animation and finishes the change after
 * AnimSeconds.
 */
#include "minigames/set1/candy_match/Candy.h"

namespace CandyMatch {

void CandyMatchCandy::OpenCase(bool isActive) {
    Swing(CaseKey::Open, State::Open, isActive, &CandyMatchCandy::OnCaseOpened);
}

void CandyMatchCandy::CloseCase(bool isActive) {
    Swing(CaseKey::Close, State::Close, isActive, &CandyMatchCandy::OnCaseClosed);
}

void CandyMatchCandy::Swing(CaseKey trigger, State state, bool isActive,
                            Event<CandyMatchCandy&> CandyMatchCandy::*raised) {
    // Taps are off during the swing, because the state still holds its old value until the delay
    // ends and a second tap would start the same move again.
    SetActiveInputs(false);
    _animator->SetTrigger(trigger);
    Tween::After(Object(), AnimSeconds, [this, state, isActive, raised] {
        SetActiveInputs(isActive);
        // Set before the event is raised, so listeners that call GetState see the new state.
        _state = state;
        (this->*raised)(*this);
    });
}

void CandyMatchCandy::OnCreate() { _touch->Pressed.Add(this, &CandyMatchCandy::Tapped); }

void CandyMatchCandy::Tapped(const PointerEvent&) {
    VibrationManager::Vibrate(HapticTypes::LightImpact);
    _state == State::Close ? OpenCase(true) : CloseCase(true);
}

}  // namespace CandyMatch
