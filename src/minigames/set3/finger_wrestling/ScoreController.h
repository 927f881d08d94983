#pragma once

#include "minigames/common/HeartRow.h"
#include "minigames/common/ReadySetGo.h"

namespace FingerWrist {

class FingerWrestGameplay;

/// The states of a row of hearts as a whole and their triggers: it leaves at the end of the duel.
NAMED_ENUM(RowKey, Shown, Exit)

struct ScoreSetup {
    int _winnerScore{};  ///< Hearts a side.
    Ref<HeartRow> _playerScoreNodes;
    Ref<HeartRow> _enemyScoreNodes;
    std::vector<Ref<Animator>> _heartsAnimators;  ///< Every row of hearts shown.
    Ref<ReadySetGo> _readySetGo;
};

/// The hearts of both sides and the ready-set-go sign between rounds.
class ScoreController final : public ComponentWith<ScoreSetup> {
public:
    using ComponentWith::ComponentWith;

    void InitScoreBoard(FingerWrestGameplay& gameplay);
    void GetReady() { _readySetGo->Play(); }
    ReadySetGo& ReadySetGoSign() const { return *_readySetGo; }
    void ExitHearts();

    int WinnerScore() const { return _winnerScore; }
    int PlayerScore() const { return _playerScore; }
    int EnemyScore() const { return _enemyScore; }
    /// Strikes the heart at the new count and has the round judged.
    void SetPlayerScore(int value);
    void SetEnemyScore(int value);

private:
    static void Strike(HeartRow& row, int index);

    Ref<FingerWrestGameplay> _gameplay;
    int _playerScore = 0;
    int _enemyScore = 0;
};

}  // namespace FingerWrist
