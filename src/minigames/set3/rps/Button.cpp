/*
 * Hooks a choice to its push button and switches its availability, enabled state and light as one.
 */
#include "minigames/set3/rps/Button.h"

namespace RockPaperScissors {

void RPSButtonBehaviour::Initialize() {
    _button->Pushed.Add(this, &RPSButtonBehaviour::Pushed);
    SetAvailable(false);
}

void RPSButtonBehaviour::SetAvailable(bool available) {
    _available = available;
    _button->SetEnabled(available);
    _button->Light(available);
}

}  // namespace RockPaperScissors
