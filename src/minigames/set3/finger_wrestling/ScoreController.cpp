/*
 * Keeps both sides' hearts and shows each loss on its row. Setting a score strikes a heart, stores
 * the count and hands the verdict to the gameplay, which then starts the next round or the ending.
 */
#include "minigames/set3/finger_wrestling/ScoreController.h"

#include "minigames/set3/finger_wrestling/Rules.h"

namespace FingerWrist {

void ScoreController::InitScoreBoard(FingerWrestGameplay& gameplay) {
    _gameplay = gameplay;
    _playerScore = _winnerScore;
    _enemyScore = _winnerScore;
}

void ScoreController::ExitHearts() {
    Extensions::DoForAll(_heartsAnimators, [](const Ref<Animator>& row) { row->SetTrigger(RowKey::Exit); });
}

void ScoreController::Strike(HeartRow& row, int index) {
    // The heart at the count left goes: the row is struck from its last index down.
    const auto& hearts = row.Hearts();
    if (index >= 0 && index < int(hearts.size())) hearts[std::size_t(index)]->SetTrigger(HeartKey::Hurt);
}

// The value is the count left after the loss. From 3 hearts the calls bring 2, 1 and 0, striking
// those indices in turn, and the 0 ends the duel.
void ScoreController::SetPlayerScore(int value) {
    Strike(*_playerScoreNodes, value);
    _playerScore = value;
    _gameplay->EvaluateRound(Character::Player, value == 0);
}

void ScoreController::SetEnemyScore(int value) {
    Strike(*_enemyScoreNodes, value);
    _enemyScore = value;
    _gameplay->EvaluateRound(Character::Enemy, value == 0);
}

}  // namespace FingerWrist
