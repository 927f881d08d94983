#pragma once

#include "art/Peg.h"
#include "minigames/common/LevelGame.h"
#include "minigames/set2/odd_or_even/Panels.h"
#include "minigames/set2/odd_or_even/Sides.h"

namespace OddOrEven {

struct GameplaySetup {
    int _maxMarbleHold = 0;
    int initialMarbleCount = 0;
    Turn _firstTurn = Turn::Player;
    Ref<PlayerTurnBehaviour> _playerSetter;
    Ref<EnemyTurnBehaviour> _enemySetter;
    Ref<UIBehaviour> _ui;
    Ref<Animator> _buddy;  ///< The buddy across the table.
    Ref<Emitter> _confetti;
};

/// Marbles, odd or even. Both sides hide marbles in a hand, one guesses whether the other's hand is odd, and the
/// smaller hand's worth of marbles goes to the guesser when right and from it when wrong. The buddy guesses first,
/// then the player; the player wins with at least as many marbles as the buddy.
class OddOrEven_Gameplay final : public ComponentWith<GameplaySetup, LevelRules> {
public:
    using ComponentWith::ComponentWith;

    void InitGameplay();

    Turn GetTurn() const { return _turn; }
    void SetTurn(Turn turn);

    // From the panels.
    void Player_Add();
    void Player_Remove();
    void Player_Accept();
    void Player_Odd();
    void Player_Even();
    void ShowCurrentUI() { _ui->OpenAgainCurrentUI(); }

    void EnemyGuess();
    void PlayerGuess();
    /// Judges the turn, once, however many shows end.
    void EvaluateStage();

    PlayerTurnBehaviour& Player() const { return *_playerSetter; }
    EnemyTurnBehaviour& Enemy() const { return *_enemySetter; }
    int PlayerMarble_Sack() const { return playerMarble_Sack; }
    int EnemyMarble_Sack() const { return enemyMarble_Sack; }
    int PlayerMarble_Hand() const { return playerMarble_Hand; }
    int EnemyMarble_Hand() const { return enemyMarble_Hand; }
    Guess CurrentGuess() const { return currentGuess; }

private:
    void Begin() override { InitGameplay(); }
    void End() override { StopRoutines(); }

    void EnemyPickHisMarbles();
    void TransferMarbles(Turn winner, int count);
    void ShowBothHands();
    Routine OpenHandPanel();
    Routine GuessAfterAccept();
    Routine ShowAfterGuess();
    Routine NextTurn();

    Turn _turn = Turn::Player;
    Guess currentGuess = Guess::Even;
    bool _judged = false;
    int playerMarble_Sack = 0;
    int enemyMarble_Sack = 0;
    int playerMarble_Hand = 0;
    int enemyMarble_Hand = 0;
};

/// The manager of the game, whose level the rules play.
using OddOrEvenMiniGameManager = LevelGame;

}  // namespace OddOrEven
