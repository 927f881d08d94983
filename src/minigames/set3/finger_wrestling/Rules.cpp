/*
 * Runs the duel as a loop: a pause, the ready-set-go, the go that unlocks the hands, and a pin
 * that costs a heart. The score board answers each lost heart through EvaluateRound, which starts
 * either the next pause or the ending.
 */
#include "minigames/set3/finger_wrestling/Rules.h"

#include "minigames/set3/finger_wrestling/Tuning.h"

namespace FingerWrist {

using namespace Tuning;

void FingerWrestGameplay::InitGameplay() {
    _scoreBoard->InitScoreBoard(*this);
    _player->InitChar(*this);
    _enemy->InitChar(*this);
    ReadyForNewRound();
}

void FingerWrestGameplay::ReadyForNewRound() { Start(NextRound()); }

Routine FingerWrestGameplay::NextRound() {
    co_await Seconds(RoundPauseSeconds);
    // The hands reset only after the pause, so the poses of the last pin stand through it.
    _enemy->ReadyForNewRound();
    _player->ReadyForNewRound();
    _scoreBoard->GetReady();
}

void FingerWrestGameplay::NewRoundGo() {
    ++_rounds;
    _enemy->NewRoundGo();
    _player->NewRoundGo();
    RoundStarted();
}

void FingerWrestGameplay::RoundCompleted(Character winner) {
    // Raised before the heart is taken, so listeners still see the old score.
    RoundWon(winner);
    if (winner == Character::Enemy) {
        _scoreBoard->SetPlayerScore(_scoreBoard->PlayerScore() - 1);
    } else {
        _scoreBoard->SetEnemyScore(_scoreBoard->EnemyScore() - 1);
    }
}

void FingerWrestGameplay::EvaluateRound(Character loser, bool isGameFinished) {
    if (isGameFinished) {
        Start(EndGame(loser));
    } else {
        ReadyForNewRound();
    }
}

Routine FingerWrestGameplay::EndGame(Character loser) {
    co_await Seconds(EndSeconds);
    _scoreBoard->ExitHearts();
    const bool won = loser == Character::Enemy;
    _enemy->SetCurrentState(won ? HandState::Lose : HandState::WinGame);
    _player->SetCurrentState(won ? HandState::WinGame : HandState::Lose);
    Finish(won);
}

}  // namespace FingerWrist
