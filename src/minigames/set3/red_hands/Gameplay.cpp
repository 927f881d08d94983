/*
 * Referees the duel as a loop. A stage begins and input opens after a pause; a move is then judged
 * by EvaluateMovement, which plays both sides' reactions, takes a heart if a slap landed and says
 * whether the turn passes. EvaluateStage either finishes the game or schedules the next stage,
 * which closes the loop. The heart counts kept here decide the result.
 */
#include "minigames/set3/red_hands/Gameplay.h"

namespace RedHands {

using namespace Tuning;

void RedHands_Gameplay::InitGameplay() {
    _playerLive = _maxHeart;
    _enemyLive = _maxHeart;
    _enemy->InitChar(_maxHeart, *this);
    _player->InitChar(_playerLive, *this);
    // No turn passes here, so the first attacker is the one that currentAttacker already holds.
    SetNextStage(false);
}

void RedHands_Gameplay::SetNextStage(bool turnChanged) {
    _inputReturn = Tween::After(Object(), InputReturnSeconds, [this] { inputEnabled = true; });
    if (turnChanged) {
        currentAttacker = currentAttacker == RedHandsChar::Player ? RedHandsChar::Enemy : RedHandsChar::Player;
    }
    _enemy->SetStage(turnChanged);
    _player->SetStage(turnChanged);
    // Sent after the switch and after both sides have been set, so listeners get the new attacker.
    StageSet(currentAttacker);
}

void RedHands_Gameplay::SetWarning(bool value) {
    warningEnabled = value;
    _warningIndicator->SetTrigger(value ? WarningKey::Show : WarningKey::Exit);
}

void RedHands_Gameplay::SetPlayerLive(int value) {
    _playerLive = value;
    _player->LoseHeart();
}

void RedHands_Gameplay::SetEnemyLive(int value) {
    _enemyLive = value;
    _enemy->LoseHeart();
}

// The flag counts only when the rival attacks, where success means that the player got away. On
// the player's own slap it is ignored and the rival's willDodge decides.
void RedHands_Gameplay::EvaluateMovement(RedHandsChar attacker, bool isSuccess) {
    inputEnabled = false;
    if (attacker == RedHandsChar::Enemy) {
        SetWarning(false);
        _enemy->Attack();
        if (isSuccess) {
            _enemy->TakeAttack(RedHandsChar::Enemy);
            _player->Dodge();
            VibrationManager::Vibrate(HapticTypes::SoftImpact);
            EvaluateStage(true);
        } else {
            _player->TakeAttack(RedHandsChar::Enemy);
            VibrationManager::Vibrate(HapticTypes::Failure);
            SetPlayerLive(_playerLive - 1);
            EvaluateStage(false);
        }
        return;
    }
    _player->Attack();
    if (_enemy->willDodge()) {
        _enemy->Dodge();
        VibrationManager::Vibrate(HapticTypes::Failure);
        _player->TakeAttack(RedHandsChar::Player);
        // A slap that misses costs no heart, but it passes the attack to the other side.
        EvaluateStage(true);
    } else {
        VibrationManager::Vibrate(HapticTypes::Success);
        _enemy->TakeAttack(RedHandsChar::Player);
        SetEnemyLive(_enemyLive - 1);
        EvaluateStage(false);
    }
}

void RedHands_Gameplay::EvaluateStage(bool turnChange) {
    // The rival's count is read first.
    if (_enemyLive == 0) {
        Finish(true);
    } else if (_playerLive == 0) {
        Finish(false);
    } else {
        _nextStage = Tween::After(Object(), NextStageSeconds, [this, turnChange] { SetNextStage(turnChange); });
    }
}

}  // namespace RedHands
