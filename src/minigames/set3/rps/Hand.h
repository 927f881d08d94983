#pragma once

#include "minigames/common/HeartRow.h"
#include "minigames/set3/rps/Moves.h"

namespace RockPaperScissors {

/// The states of a hand's animator, and the triggers that lead to them: a move's name with "Select", "Win", "Draw"
/// or "Lose" after it.
NAMED_ENUM(HandKey, Ready, RockSelect, PaperSelect, ScissorsSelect, RockWin, PaperWin, ScissorsWin, RockDraw, PaperDraw,
           ScissorsDraw, RockLose, PaperLose, ScissorsLose)
/// What the rival's hand does once the match is decided: it pumps its fist as the rival cheers, or flops onto the
/// table as the rival topples.
NAMED_ENUM(HandEndKey, Pump, Flop)
/// What a hand's animations cue as they play.
NAMED_ENUM(HandCue, LightImpact, WinImpact, LoseImpact)

/// The trigger that shows `move`.
HandKey SelectKey(MoveType move);
/// The trigger that plays `result` for a hand that showed `move`.
HandKey ResultKey(MoveType move, Result result);

struct HandSetup {
    bool IsAI = false;  ///< The rival's hand.
    Ref<Animator> _animator;
    Ref<AnimEventTriggerDetector> _cues;
    /// The side's hearts, each with the trigger `Hurt`; as many as the side has lives.
    Ref<HeartRow> _heartAnimators;
};

/// One side's hand: it shakes and shows a move, plays the result of the throw, and strikes one of its side's hearts
/// when it loses.
class RPSHandBehaviour final : public ComponentWith<HandSetup> {
public:
    using ComponentWith::ComponentWith;

    void Initialize();
    void MakeMove(MoveType move);
    void ShowResult(Result result);
    /// The match is decided: from now on neither a blow nor a draw reports anything, and no heart is struck.
    void EndMatch();

    // The cues of the hand's animations.
    void LightImpact();
    void WinImpact();
    void LoseImpact();

    MoveType LastMove() const { return _lastMove; }
    int HeartsLeft() const { return _heartAnimators->Left(); }

    /// The hand is done with a throw's result.
    Event<> OnTurnComplete;
    /// Its side's last heart is gone; with `IsAI`.
    Event<bool> OnLoseAll;

private:
    void OnCue(const std::string& name);

    MoveType _lastMove = MoveType::Rock;
    TweenWrapper _drawTurn;
    bool _matchOver = false;
};

}  // namespace RockPaperScissors
