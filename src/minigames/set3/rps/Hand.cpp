/*
 * Turns a throw into animator triggers and the animations' cues back into events. `MakeMove` must
 * come before `ShowResult`, which picks its trigger from the stored move. A win, or the player's
 * loss, ends the turn when its impact cue arrives, while a draw ends it on a timer.
 */
#include "minigames/set3/rps/Hand.h"

#include "minigames/set3/rps/Tuning.h"

namespace RockPaperScissors {

HandKey SelectKey(MoveType move) { return HandKey(int(HandKey::RockSelect) + int(move)); }

// Relies on the order of the enums: Paper with Lose is 3 * 2 + 1 = 7 past `RockWin`, which is
// `PaperLose`.
HandKey ResultKey(MoveType move, Result result) { return HandKey(int(HandKey::RockWin) + 3 * int(result) + int(move)); }

void RPSHandBehaviour::Initialize() { _cues->AnimEventOccured.Add(this, &RPSHandBehaviour::OnCue); }

void RPSHandBehaviour::MakeMove(MoveType move) {
    _lastMove = move;
    _animator->SetTrigger(SelectKey(move));
}

void RPSHandBehaviour::ShowResult(Result result) {
    _animator->SetTrigger(ResultKey(_lastMove, result));
    if (result == Result::Draw) {
        _drawTurn = Tween::After(Object(), Tuning::DrawTurnSeconds, [this] {
            if (!_matchOver) OnTurnComplete();
        });
    }
}

void RPSHandBehaviour::EndMatch() {
    _matchOver = true;
    _drawTurn.Cancel();
}

void RPSHandBehaviour::OnCue(const std::string& name) {
    const std::optional<HandCue> cue = ParseEnum<HandCue>(name);
    if (!cue) return;
    switch (*cue) {
        case HandCue::LightImpact: LightImpact(); break;
        case HandCue::WinImpact: WinImpact(); break;
        case HandCue::LoseImpact: LoseImpact(); break;
    }
}

void RPSHandBehaviour::LightImpact() { VibrationManager::Vibrate(HapticTypes::LightImpact); }

void RPSHandBehaviour::WinImpact() {
    if (_matchOver) return;
    VibrationManager::Vibrate(HapticTypes::SoftImpact);
    OnTurnComplete();
}

void RPSHandBehaviour::LoseImpact() {
    // After the match is decided, a blow that still lands strikes nothing: there may be no heart left to strike.
    if (_matchOver || HeartsLeft() == 0) return;
    if (!IsAI) {
        VibrationManager::Vibrate(HapticTypes::Warning);
        OnTurnComplete();
    }
    // Struck after the turn is reported, so on the last heart `OnLoseAll` comes second and its
    // listener turns the buttons off last.
    if (_heartAnimators->Lose() == 0) OnLoseAll(IsAI);
}

}  // namespace RockPaperScissors
