/*
 * Keeps the marble counts and leads the game through its two turns. SetTurn has the buddy hide
 * marbles and opens the hand panel; Player_Accept leads to a guess by one side, after which both
 * hands open. The end of that animation comes back through the sides as EvaluateStage, which
 * settles the turn in TransferMarbles and starts either NextTurn or the finish. The integer counts
 * here change at once, while the marble objects in the sides follow with their animations.
 */
#include "minigames/set2/odd_or_even/Rules.h"

#include "minigames/set2/odd_or_even/Tuning.h"

namespace OddOrEven {

using namespace Tuning;

namespace {

bool IsOdd(int count) { return count % 2 != 0; }

}  // namespace

void OddOrEven_Gameplay::InitGameplay() {
    playerMarble_Sack = enemyMarble_Sack = initialMarbleCount;
    playerMarble_Hand = enemyMarble_Hand = 0;
    _ui->Initialize(*this, initialMarbleCount, initialMarbleCount);
    // Both sides must have their marble lists before SetTurn, which takes the buddy's marbles out
    // of his list straight away.
    _playerSetter->Initialize(*this, playerMarble_Sack);
    _enemySetter->Initialize(*this, enemyMarble_Sack);
    SetTurn(_firstTurn);
}

void OddOrEven_Gameplay::SetTurn(Turn turn) {
    _turn = turn;
    // Reopens judging, which EvaluateStage closes after the first hand has finished its show.
    _judged = false;
    _ui->ShowHandCount(0);
    // Goes before the pick, since it may trigger Idle; coming after SetHand, that would open the
    // closed hand again.
    _enemySetter->SetStage(turn);
    EnemyPickHisMarbles();
    Start(OpenHandPanel());
}

Routine OddOrEven_Gameplay::OpenHandPanel() {
    co_await Seconds(TurnStartSeconds);
    // Turn::Player is passed in either turn, because the player hides marbles in both.
    _ui->SetUI(Turn::Player);
}

void OddOrEven_Gameplay::EnemyPickHisMarbles() {
    // Below three marbles the draw has no range: the buddy then hides one.
    const int drawn = enemyMarble_Sack >= 3 ? 1 + Chance().Below(enemyMarble_Sack - 2) : 1;
    // The draw is cut to what the sack holds, then to the hand's limit. An empty sack gives min(1,
    // 0) = 0, so nothing is hidden.
    const int count = std::clamp(std::min(drawn, enemyMarble_Sack), 0, BuddyMostInHand);
    enemyMarble_Sack -= count;
    enemyMarble_Hand = count;
    _enemySetter->PickMarbles(count);
}

void OddOrEven_Gameplay::Player_Add() {
    // The same limits set the buttons below, but a click that still arrives at a limit must leave
    // the counts alone.
    if (playerMarble_Sack <= 0 || playerMarble_Hand >= _maxMarbleHold) return;
    --playerMarble_Sack;
    ++playerMarble_Hand;
    _playerSetter->AddMarble();
    _ui->ShowHandCount(playerMarble_Hand);
    _ui->SetAddButton(playerMarble_Sack > 0 && playerMarble_Hand < _maxMarbleHold);
    _ui->SetRemoveButton(playerMarble_Hand > 0);
}

void OddOrEven_Gameplay::Player_Remove() {
    if (playerMarble_Hand <= 0) return;
    --playerMarble_Hand;
    ++playerMarble_Sack;
    _playerSetter->RemoveMarble();
    _ui->ShowHandCount(playerMarble_Hand);
    _ui->SetRemoveButton(playerMarble_Hand > 0);
    _ui->SetAddButton(playerMarble_Sack > 0 && playerMarble_Hand < _maxMarbleHold);
}

void OddOrEven_Gameplay::Player_Accept() {
    _playerSetter->AcceptMarbles(_turn);
    Start(GuessAfterAccept());
}

Routine OddOrEven_Gameplay::GuessAfterAccept() {
    co_await Seconds(AcceptSeconds);
    // _turn names the side whose hand is being guessed, so in the player's turn it is the buddy
    // who guesses.
    if (_turn == Turn::Player) {
        EnemyGuess();
    } else {
        PlayerGuess();
    }
}

void OddOrEven_Gameplay::EnemyGuess() {
    currentGuess = Chance().Below(GuessRolls) > OddAbove ? Guess::Odd : Guess::Even;
    _ui->EnemyGuess(currentGuess);
    Start(ShowAfterGuess());
}

Routine OddOrEven_Gameplay::ShowAfterGuess() {
    co_await Seconds(GuessShowSeconds);
    ShowBothHands();
}

void OddOrEven_Gameplay::ShowBothHands() {
    _playerSetter->OpenHand();
    _enemySetter->ShowHand();
}

void OddOrEven_Gameplay::PlayerGuess() { _ui->SetUI(Turn::Buddy); }

void OddOrEven_Gameplay::Player_Odd() {
    currentGuess = Guess::Odd;
    ShowBothHands();
}

void OddOrEven_Gameplay::Player_Even() {
    currentGuess = Guess::Even;
    ShowBothHands();
}

void OddOrEven_Gameplay::EvaluateStage() {
    if (_judged || HasOutcome()) return;
    _judged = true;
    // Read before TransferMarbles sets both hands to zero.
    const int hidden = _turn == Turn::Player ? playerMarble_Hand : enemyMarble_Hand;
    _ui->SayTurn(_turn, hidden, (currentGuess == Guess::Odd) == IsOdd(hidden));
    if (_turn == Turn::Player) {
        // True when guess and parity agree: Odd with 3 is right, Odd with 4 is wrong, and an empty
        // hand counts as even.
        if ((currentGuess == Guess::Odd) == IsOdd(playerMarble_Hand)) {
            TransferMarbles(Turn::Buddy, playerMarble_Hand);
            VibrationManager::Vibrate(HapticTypes::Failure);
        } else {
            TransferMarbles(Turn::Player, enemyMarble_Hand);
            VibrationManager::Vibrate(HapticTypes::Success);
        }
    } else {
        if ((currentGuess == Guess::Odd) == IsOdd(enemyMarble_Hand)) {
            TransferMarbles(Turn::Player, enemyMarble_Hand);
        } else {
            TransferMarbles(Turn::Buddy, playerMarble_Hand);
        }
    }
}

// Settles a turn in the counts, then in the marble objects. With sacks of 7 and 8 and hands of 3
// and 2, a win for the buddy moves min(3, 2) = 2: he ends with 8 + 2 + 2 = 12, the player with 7 +
// 3 - 2 = 8, and the total stays 20.
void OddOrEven_Gameplay::TransferMarbles(Turn winner, int count) {
    const bool playerWins = winner == Turn::Player;
    int& winnerSack = playerWins ? playerMarble_Sack : enemyMarble_Sack;
    int& loserSack = playerWins ? enemyMarble_Sack : playerMarble_Sack;
    int& winnerHand = playerWins ? playerMarble_Hand : enemyMarble_Hand;
    int& loserHand = playerWins ? enemyMarble_Hand : playerMarble_Hand;
    // Callers pass the loser's hand, so after this clamp the count is the smaller of the two hands
    // and the loser's remainder cannot be negative.
    count = std::clamp(count, 0, winnerHand);
    winnerSack += winnerHand + count;
    loserSack += loserHand - count;
    winnerHand = loserHand = 0;

    Marbles& winnerMarbles = playerWins ? _playerSetter->Hoard() : _enemySetter->Hoard();
    Marbles& loserMarbles = playerWins ? _enemySetter->Hoard() : _playerSetter->Hoard();
    // The lost marbles must cross over first; DropHand empties the loser's hand into his own sack
    // and would leave none to take.
    loserMarbles.LoseHand(count, winnerMarbles);
    loserMarbles.DropHand();
    winnerMarbles.DropHand();

    _ui->SetTotalMarbleText(playerMarble_Sack + playerMarble_Hand, enemyMarble_Sack + enemyMarble_Hand);
    if (_turn == Turn::Player) {
        _buddy->SetTrigger(playerWins ? Art::PegKey::Sulk : Art::PegKey::Victory);
        Start(NextTurn());
    } else {
        // The last turn decides the game, and the buddy answers the game's end.
        const bool won = playerMarble_Sack >= enemyMarble_Sack;
        _ui->SayResult(playerMarble_Sack, enemyMarble_Sack);
        _buddy->SetTrigger(won ? Art::PegKey::Sulk : Art::PegKey::Victory);
        if (won) _confetti->Play();
        Finish(won);
    }
}

Routine OddOrEven_Gameplay::NextTurn() {
    co_await Seconds(NextTurnSeconds);
    // The buddy's hand has to be reset here, since SetStage triggers Idle for Turn::Player alone.
    // It must happen before SetTurn closes the hand on new marbles.
    _playerSetter->Idle();
    _enemySetter->Idle();
    _buddy->SetTrigger(Art::PegKey::Idle);
    SetTurn(Turn::Buddy);
}

}  // namespace OddOrEven
