#pragma once

#include "minigames/common/LevelGame.h"
#include "minigames/set3/finger_wrestling/EnemyIntelligence.h"
#include "minigames/set3/finger_wrestling/Hands.h"
#include "minigames/set3/finger_wrestling/ScoreController.h"

namespace FingerWrist {

struct GameplaySetup {
    Ref<ScoreController> _scoreBoard;
    Ref<PlayerBehaviour> _player;
    Ref<EnemyBehaviour> _enemy;
};

/// Thumb wrestling. A press strikes with the player's thumb, which stays down, open to a pin, until the finger lifts;
/// a strike at a thumb that is down pins it and wins the round, and any other strike misses. Each round costs its
/// loser a heart, and a side with none left has lost.
class FingerWrestGameplay final : public ComponentWith<GameplaySetup, LevelRules> {
public:
    using ComponentWith::ComponentWith;

    void InitGameplay();
    void NewRoundGo();
    void RoundCompleted(Character winner);
    void EvaluateRound(Character loser, bool isGameFinished);
    void ReadyForNewRound();

    PlayerBehaviour& Player() const { return *_player; }
    EnemyBehaviour& Enemy() const { return *_enemy; }
    /// Rounds begun, the one under way included.
    int Rounds() const { return _rounds; }

    /// When the ready-set-go starts a round, and when a round is won, with its winner.
    Event<> RoundStarted;
    Event<Character> RoundWon;

private:
    void Begin() override { InitGameplay(); }
    void End() override { StopRoutines(); }
    Routine NextRound();
    Routine EndGame(Character loser);

    int _rounds = 0;
};

/// The manager of the game, whose one duel the gameplay plays.
using FingerWrest_Minigame = LevelGame;

}  // namespace FingerWrist
