#pragma once

#include "minigames/contest/simon_says/Floor.h"

namespace SimonSays {

/// The states and triggers of the doll's board.
NAMED_ENUM(BoardMove, Down, Rise, Lower)

struct DollControllerSetup {
    Ref<Animator> _animator;
    Ref<Label> _secondText;
    Ref<Model> _boardRenderer;
};

/// The doll with the board that shows the safe colour, its mark, and the seconds left.
class DollController final : public ComponentWith<DollControllerSetup> {
public:
    using ComponentWith::ComponentWith;

    void Indicator_Set(CellColor color, int second);
    void CountBack();

    int CurrentSecond() const { return _currentSecond; }

private:
    Routine Indicator_SetLate();

    int _currentSecond = 0;
    Task _countBack;
};

/// The colour and mark of each cell colour, shared by the cells and the board.
Material CellMaterial(CellColor color);

}  // namespace SimonSays
