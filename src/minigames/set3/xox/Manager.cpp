/*
 * Runs the match as a chain of events: picking a symbol sets up the board and both hands, the
 * camera's cue opens the first turn, and from then on each hand's finished drawing leads to the
 * next step. `PlayerTurn` gates the taps, and the end of the game is tested after every mark,
 * before the other side may move.
 */
#include "minigames/set3/xox/Manager.h"

namespace XoX {
namespace {

constexpr float FinishDelay = 1;
constexpr float StepBackSeconds = 1.5f;

}  // namespace

void Manager::OnJustAfterMiniGameActivated() {
    _xoSelectButtonGroup->SymbolSelected.Add(this, &Manager::OnSymbolSelected);
    _xoSelectButtonGroup->Initialize();
    _tutorial->ShowTutorial(1);
}

void Manager::OnFrame() { _turnSign->SetActive(PlayerTurn); }

void Manager::OnSymbolSelected(const std::string& symbol) {
    _tutorial->Finish();
    _xoSelectButtonGroup->SymbolSelected.Remove(this, &Manager::OnSymbolSelected);
    _cameraAnimEventTriggerDetector->AnimEventOccured.Add(this, &Manager::OnCameraEvent);
    _cameraAnimator->SetTrigger("Move");
    _playerHand->Initialize(symbol);
    // The board chooses the opponent's mark, so it is set up before the opponent's hand, which
    // needs that mark for its paint.
    const char aiChar = _board->Initialize(*this, symbol);
    _aiHand->Initialize(std::string(1, aiChar));
    Tween::Move(*_opponent, _opponent->Position() + Axis::Forward * OpponentStepBack, StepBackSeconds);
}

void Manager::OnCameraEvent(const std::string& name) {
    if (name != "CameraSet") return;
    PlayerTurn = true;
    _cameraAnimEventTriggerDetector->AnimEventOccured.Remove(this, &Manager::OnCameraEvent);
    _tutorial->ShowTutorial(0);
}

void Manager::MakePlayerMove(const Move& move, Vec3 position) {
    _tutorial->Finish();
    _playerAssistFlash.Cancel();
    // No hint has been searched for before the first move, and an unset move of -1 is no valid
    // index for `GetPiece`.
    if (_playerBestMove.IsSet()) _board->GetPiece(_playerBestMove).StopFlash();
    PlayerTurn = false;
    _board->MakePlayerMove(move);
    Art::Squash(_board->GetPiece(move).Object(), 0.12f);
    // Listened to for one drawing only and removed when it ends, so the closing line, which raises
    // the same event, starts no new turn.
    _playerHand->DrawFinished.Add(this, &Manager::OnPlayerHandFinished);
    _playerHand->GetToPosition(position);
}

void Manager::OnPlayerHandFinished() {
    _playerHand->DrawFinished.Remove(this, &Manager::OnPlayerHandFinished);
    if (CheckGameEnd()) return;
    AITurn = true;
    MakeAIMove();
}

void Manager::MakeAIMove() {
    if (!AITurn) return;
    AITurn = false;
    const Move move = _board->FindBestMove(false);
    _board->MakeAIMove(move);
    _aiHand->DrawFinished.Add(this, &Manager::OnAIHandFinished);
    _aiHand->GetToPosition(_board->GetPiecePositionOfIndex(move));
}

void Manager::OnAIHandFinished() {
    _aiHand->DrawFinished.Remove(this, &Manager::OnAIHandFinished);
    if (CheckGameEnd()) return;
    PlayerTurn = true;
    _playerBestMove = _board->FindBestMove(true);
    _playerAssistFlash.Cancel();
    // The hint waits `HintSeconds` and then the two seconds `Flash` takes to its first toggle, so
    // it appears about three seconds into the turn.
    _playerAssistFlash =
        Tween::After(Object(), HintSeconds, [this] { _board->GetPiece(_playerBestMove).Flash(_board->PlayerChar()); });
}

bool Manager::CheckGameEnd() {
    // This also refreshes the winning pieces that `EndWithLine` reads, which a search may have
    // left pointing at a trial line. Lines are tested before free cells, so a ninth mark that
    // completes one is a win and not a draw.
    const int score = _board->Evaluate(false);
    if (score == +1) {
        EndWithLine(*_playerHand, true);
    } else if (score == -1) {
        EndWithLine(*_aiHand, false);
    } else if (!_board->IsMovesLeft()) {
        DisposeHands();
        _host->GetAnimator().SetTrigger(Art::PegKey::Idle);
        FinishMiniGame(false, FinishDelay);
    } else {
        return false;
    }
    return true;
}

void Manager::EndWithLine(Hand& hand, bool won) {
    const auto& ends = _board->GetWinningPieces();
    const Move first = ends[0]->Position(), last = ends[1]->Position();
    // The average of the two ends is the cell between them: (0, 2) and (2, 0) give (1, 1).
    const Move middle{(first.Row + last.Row) / 2, (first.Col + last.Col) / 2};
    for (const Move& cell : {first, middle, last}) _board->GetPiece(cell).Light(won);
    _host->GetAnimator().SetTrigger(won ? Art::PegKey::Sulk : Art::PegKey::Victory);
    hand.PlayEndingLine(ends);
    _endTween = Tween::After(Object(), EndSeconds, [this, won] {
        DisposeHands();
        if (won) {
            _confetti->Play();
            FinishMiniGame(true, FinishDelay);
            VibrationManager::Vibrate(HapticTypes::Success);
        } else {
            VibrationManager::Vibrate(HapticTypes::Failure);
            OpenRewardedPopup();
        }
    });
}

void Manager::DisposeHands() {
    _playerHand->Dispose();
    _aiHand->Dispose();
}

}  // namespace XoX
