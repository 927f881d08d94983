/*
 * A single timer drives the rival: while working, OnFrame counts up to _targetTime and then runs
 * _currentAction, and the methods that choose an action also set its wait and restart the count.
 * Init leaves the timer stopped, so nothing happens until an action is set and SetWorking(true) is
 * called. SetHands must come before any action runs, since the actions use both hands.
 */
#include "minigames/set3/finger_wrestling/EnemyIntelligence.h"

#include "minigames/set3/finger_wrestling/Hands.h"

namespace FingerWrist {

void EnemyIntelligence::SetHands(EnemyBehaviour& enemy, PlayerBehaviour& player) {
    _enemy = enemy;
    _player = player;
}

void EnemyIntelligence::Init() {
    StopDecision();
    // Drawn after the stop, so it takes effect once GiveNewDecision copies it into _targetTime.
    _randomizedDecisionTime = decisionDelayTime + Chance().Range(0.0f, decisionDrawn);
}

void EnemyIntelligence::OnFrame() {
    if (!_aiWorking) return;
    _currentTime += Time::Delta();
    if (_currentTime > _targetTime && _currentAction != AiAction::None) {
        // The action stays set: an action that leads to no other runs again after the same wait.
        _currentTime = 0;
        Run(_currentAction);
    }
}

void EnemyIntelligence::Run(AiAction action) {
    switch (action) {
        case AiAction::None: break;
        case AiAction::GiveDecision: GiveDecision(); break;
        case AiAction::Attack: _enemy->Attack(); break;
        case AiAction::ReleaseWithNewDecision: _enemy->ReleaseWithNewDecision(); break;
    }
}

void EnemyIntelligence::StopDecision() {
    _currentAction = AiAction::None;
    _currentTime = 0;
    _aiWorking = false;
    _targetTime = _randomizedDecisionTime;
    HideWarning();
}

void EnemyIntelligence::GiveNewDecision() {
    _currentTime = 0;
    _targetTime = _randomizedDecisionTime;
    _currentAction = AiAction::GiveDecision;
}

void EnemyIntelligence::GiveDecision() {
    // A thumb that is down is struck without a roll. Otherwise, with attackRolls 10 and
    // attackBelow 3, rolls 0 to 2 strike and the rest feint.
    if (_player->nowVulnerable || Chance().Below(attackRolls) < attackBelow) {
        ToBeAttacked();
    } else {
        _enemy->MakeFake();
        GiveNewDecision();
    }
}

void EnemyIntelligence::ToBeAttacked() {
    _warningSign->SetActive(true);
    _currentTime = 0;
    _targetTime = attackReflexTime;
    _currentAction = AiAction::Attack;
    // Raised last, so that a listener calling StopDecision is not overwritten.
    Warned();
}

void EnemyIntelligence::ToBeDodge() {
    _currentTime = 0;
    _targetTime = dodgeReflexTime;
    _currentAction = AiAction::ReleaseWithNewDecision;
}

}  // namespace FingerWrist
