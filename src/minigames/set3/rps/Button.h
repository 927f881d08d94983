#pragma once

#include "minigames/common/PushButton.h"
#include "minigames/set3/rps/Moves.h"

namespace RockPaperScissors {

/// Taps reach the choice buttons through the touch relay on each button's collider.
using RPSInputManager = Touch;

struct ButtonSetup {
    MoveType _moveType = MoveType::Rock;
    Ref<PushButton> _button;
};

/// One of the three choice buttons. It takes a press only while it is available, and is lit then.
class RPSButtonBehaviour final : public ComponentWith<ButtonSetup> {
public:
    using ComponentWith::ComponentWith;

    void Initialize();
    void SetAvailable(bool available);
    bool IsAvailable() const { return _available; }
    MoveType GetMoveType() const { return _moveType; }

    /// Pressed while available: its cap has travelled.
    Event<RPSButtonBehaviour&> OnSelect;

private:
    void Pushed(PushButton&) { OnSelect(*this); }

    bool _available = false;
};

}  // namespace RockPaperScissors
