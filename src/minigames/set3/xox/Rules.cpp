/*
 * Plays one round of tic-tac-toe as a chain of events. Choosing a mark starts the camera's glide,
 * the glide's cue opens the player's turn, and after that each finished drawing either passes the
 * turn or ends the game. Handlers are added before the step they wait for and removed when its
 * answer comes, so one answer is handled once. PlayerTurn and AITurn are both false while a hand
 * draws.
 */
#include "minigames/set3/xox/Rules.h"

namespace XoX {

using namespace Tuning;

void XoXRules::Begin() {
    _xoSelectButtonGroup->SymbolSelected.Add(this, &XoXRules::OnSymbolSelected);
    _xoSelectButtonGroup->Initialize();
    // Entry 1 of the steps listed in BuildGame points at the X button; entry 0, the middle cell,
    // follows once the camera is in place.
    _tutorial->ShowTutorial(1);
}

void XoXRules::OnFrame() { _turnSign->SetActive(PlayerTurn); }

void XoXRules::OnSymbolSelected(const std::string& symbol) {
    _tutorial->Finish();
    _xoSelectButtonGroup->SymbolSelected.Remove(this, &XoXRules::OnSymbolSelected);
    _cameraAnimEventTriggerDetector->AnimEventOccured.Add(this, &XoXRules::OnCameraEvent);
    _cameraAnimator->SetTrigger(IntroGlideKey::Move);
    _playerHand->Initialize(symbol);
    // The board decides which mark is left for the opponent, so it must be initialized before
    // _aiHand.
    const char aiChar = _board->Initialize(*this, symbol);
    _aiHand->Initialize(std::string(1, aiChar));
    Tween::Move(*_opponent, _opponent->Position() + Axis::Forward * OpponentStepBack, StepBackSeconds);
}

void XoXRules::OnCameraEvent(const std::string& name) {
    if (ParseEnum<CameraCue>(name) != CameraCue::CameraSet) return;
    PlayerTurn = true;
    _cameraAnimEventTriggerDetector->AnimEventOccured.Remove(this, &XoXRules::OnCameraEvent);
    _tutorial->ShowTutorial(0);
}

void XoXRules::MakePlayerMove(const Move& move, Vec3 position) {
    _tutorial->Finish();
    // The hint may still be waiting or already flashing, so both are stopped. Before the first
    // move _playerBestMove is unset, as only OnAIHandFinished fills it.
    _playerAssistFlash.Cancel();
    if (_playerBestMove.IsSet()) _board->GetPiece(_playerBestMove).StopFlash();
    PlayerTurn = false;
    _board->MakePlayerMove(move);
    Art::Squash(_board->GetPiece(move).Object(), 0.12f);
    _playerHand->DrawFinished.Add(this, &XoXRules::OnPlayerHandFinished);
    _playerHand->GetToPosition(position);
}

void XoXRules::OnPlayerHandFinished() {
    _playerHand->DrawFinished.Remove(this, &XoXRules::OnPlayerHandFinished);
    if (CheckGameEnd()) return;
    AITurn = true;
    MakeAIMove();
}

void XoXRules::MakeAIMove() {
    if (!AITurn) return;
    AITurn = false;
    const Move move = _board->FindBestMove(false);
    _board->MakeAIMove(move);
    _aiHand->DrawFinished.Add(this, &XoXRules::OnAIHandFinished);
    _aiHand->GetToPosition(_board->GetPiecePositionOfIndex(move));
}

void XoXRules::OnAIHandFinished() {
    _aiHand->DrawFinished.Remove(this, &XoXRules::OnAIHandFinished);
    if (CheckGameEnd()) return;
    PlayerTurn = true;
    _playerBestMove = _board->FindBestMove(true);
    _playerAssistFlash.Cancel();
    _playerAssistFlash =
        Tween::After(Object(), HintSeconds, [this] { _board->GetPiece(_playerBestMove).Flash(_board->PlayerChar()); });
}

bool XoXRules::CheckGameEnd() {
    const int score = _board->Evaluate(false);
    // A line is looked for before a full board, so a ninth mark that completes a line wins instead
    // of drawing.
    if (score == +1) {
        Won(EndWithLine(*_playerHand, true));
    } else if (score == -1) {
        Lost(EndWithLine(*_aiHand, false));
    } else if (!_board->IsMovesLeft()) {
        DisposeHands();
        _host->GetAnimator().SetTrigger(Art::PegKey::Idle);
        Drew(FinishDelay);
    } else {
        return false;
    }
    return true;
}

Routine XoXRules::EndWithLine(Hand& hand, bool won) {
    const auto& ends = _board->GetWinningPieces();
    const Move first = ends[0]->Position(), last = ends[1]->Position();
    // The ends of a line share a row or column or lie two apart, so the halves are exact: (0, 2)
    // and (2, 0) give (1, 1).
    const Move middle{(first.Row + last.Row) / 2, (first.Col + last.Col) / 2};
    for (const Move& cell : {first, middle, last}) _board->GetPiece(cell).Light(won);
    _host->GetAnimator().SetTrigger(won ? Art::PegKey::Sulk : Art::PegKey::Victory);
    hand.PlayEndingLine(ends);
    co_await Seconds(EndSeconds);
    DisposeHands();
    VibrationManager::Vibrate(won ? HapticTypes::Success : HapticTypes::Failure);
    // A loss ends here; only a win waits FinishDelay longer, for the confetti.
    if (!won) co_return;
    _confetti->Play();
    co_await RealSeconds(FinishDelay);
}

void XoXRules::DisposeHands() {
    _playerHand->Dispose();
    _aiHand->Dispose();
}

}  // namespace XoX
