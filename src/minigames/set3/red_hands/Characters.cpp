/*
 * Plays the two sides of the slapping duel and passes their moves to the gameplay. The rival acts
 * on its clock's events: it changes its pose, raises the warning and then strikes. The player acts
 * on swipes, which count as a slap or a pull depending on whose turn it is. Both sides report
 * moves through EvaluateMovement and read the attacker and the warning from the same gameplay
 * object, so InitChar must have run before any of these events arrive.
 */
#include "minigames/set3/red_hands/Characters.h"

#include "minigames/set3/red_hands/Gameplay.h"

namespace RedHands {

void RedHands_CharacterBase::InitChar(int maxHeart, RedHands_Gameplay& gp) {
    currentHeart = maxHeart;
    _gameplay = gp;
}

void RedHands_CharacterBase::LoseHeart() {
    --currentHeart;
    // The display gets the count after the loss: going from 3 hearts, it is told 2.
    score->LoseHeart(currentHeart);
    // The duel reads the end off the gameplay's own counts; this is for whoever else listens.
    if (currentHeart == 0) CharacterLost(character);
}

void RedHands_CharacterBase::SetAnimator(CharacterKey trigger) { _animator->SetTrigger(trigger); }

void RedHands_CharacterBase::ResetAnimator(std::optional<CharacterKey> trigger) {
    if (trigger) {
        _animator->ResetTrigger(*trigger);
        return;
    }
    _animator->ResetTrigger(CharacterKey::EscapeIndicator);
    _animator->ResetTrigger(CharacterKey::TopIdle);
}

// The rival

void RedHands_EnemyBehaviour::InitChar(int maxHeart, RedHands_Gameplay& gp) {
    // The base comes first because it stores the gameplay that the clock's handlers use.
    RedHands_CharacterBase::InitChar(maxHeart, gp);
    _timer->InitTimer();
    _timer->SetHandPosition.Add(this, &RedHands_EnemyBehaviour::SetHandPosition);
    _timer->ReadyToAttack.Add(this, &RedHands_EnemyBehaviour::ReadyToAttack);
    _timer->NowAttacking.Add(this, &RedHands_EnemyBehaviour::OnNowAttacking);
}

void RedHands_EnemyBehaviour::Dodge() {
    SetAnimator(CharacterKey::Dodge);
    // A watching pose still waiting as a trigger could otherwise play after the dodge.
    ResetAnimator(std::nullopt);
}

void RedHands_EnemyBehaviour::Attack() {
    // Stopping the clock and clearing both intentions keeps an earlier plan from running on into
    // this slap.
    _timer->currentTime = 0;
    _timer->timerActivated = false;
    _timer->willDodge = false;
    _timer->willAttack = false;
    SetAnimator(CharacterKey::Attack);
}

// The rival's own strike stings its left hand, and the player's slap stings its right. The
// player's side uses the opposite hands.
void RedHands_EnemyBehaviour::TakeAttack(RedHandsChar attacker) {
    ResetAnimator(std::nullopt);
    (attacker == RedHandsChar::Enemy ? _leftHand : _rightHand)->SetTrigger(HandKey::Hurt);
    HideTutor();
}

void RedHands_EnemyBehaviour::SetHandPosition(bool willDodge) {
    // The opposite pose is dropped first so that both are never left waiting together.
    ResetAnimator(willDodge ? CharacterKey::TopIdle : CharacterKey::EscapeIndicator);
    SetAnimator(willDodge ? CharacterKey::EscapeIndicator : CharacterKey::TopIdle);
}

void RedHands_EnemyBehaviour::SetStage(bool turnChanged) {
    const bool attacking = _gameplay->currentAttacker == RedHandsChar::Enemy;
    if (turnChanged) SetAnimator(attacking ? CharacterKey::DefenceToAttack : CharacterKey::AttackToDefence);
    _timer->SetStage(attacking ? RedHandsChar::Enemy : RedHandsChar::Player);
    // This comes last so that the clock stays stopped when the tutorial shows for the first time.
    if (!attacking) ShowTutor(RedHandsChar::Player);
}

void RedHands_EnemyBehaviour::ReadyToAttack() {
    // From here a swipe by the player counts as a pull, and the clock's strike counts as a hit.
    _gameplay->SetWarning(true);
    ShowTutor(RedHandsChar::Enemy);
}

void RedHands_EnemyBehaviour::OnNowAttacking() {
    if (_gameplay->warningEnabled) {
        _gameplay->EvaluateMovement(RedHandsChar::Enemy, false);
    } else {
        // With the warning gone there is nothing to strike at, so the clock only starts over.
        _timer->ResetTimer();
    }
}

void RedHands_EnemyBehaviour::ShowTutor(RedHandsChar attacker) {
    // One flag for each lesson, never cleared here, makes it show only once.
    bool& shown = attacker == RedHandsChar::Player ? _attackTutorShow : _dodgeTutorShow;
    if (shown) return;
    shown = true;
    // A stopped clock neither watches nor strikes: the first slap lands, and the first strike waits for the pull.
    _tutorial->Object().SetActive(true);
    _timer->timerActivated = false;
    if (attacker == RedHandsChar::Player) {
        _timer->willDodge = false;
        _tutorDelay = Start(PlayTutor(TutorKey::Attack, Tuning::TutorSeconds));
    } else {
        _tutorial->SetTrigger(TutorKey::Dodge);
    }
}

Routine RedHands_EnemyBehaviour::PlayTutor(TutorKey trigger, float after) {
    co_await Seconds(after);
    _tutorial->SetTrigger(trigger);
}

void RedHands_EnemyBehaviour::HideTutor() { _tutorial->Object().SetActive(false); }

// The player

void RedHands_PlayerBehaviour::InitChar(int maxHeart, RedHands_Gameplay& gp) {
    RedHands_CharacterBase::InitChar(maxHeart, gp);
    _input->Dragged.Add(this, &RedHands_PlayerBehaviour::OnSwipe);
    _enemy->NowAttacking.Add(this, &RedHands_PlayerBehaviour::IncomingAttack);
}

void RedHands_PlayerBehaviour::Dodge() { SetAnimator(CharacterKey::Dodge); }

void RedHands_PlayerBehaviour::Attack() { SetAnimator(CharacterKey::Attack); }

void RedHands_PlayerBehaviour::TakeAttack(RedHandsChar attacker) {
    (attacker == RedHandsChar::Enemy ? _rightHand : _leftHand)->SetTrigger(HandKey::Hurt);
}

void RedHands_PlayerBehaviour::SetStage(bool turnChanged) {
    if (!turnChanged) return;
    // The two sides take opposite triggers, so one moves into defence as the other moves into
    // attack.
    SetAnimator(_gameplay->currentAttacker == RedHandsChar::Enemy ? CharacterKey::AttackToDefence
                                                                  : CharacterKey::DefenceToAttack);
}

// On the player's turn a swipe is a slap. On the rival's turn it is a pull, passed as true, but
// only while the warning is up; an earlier swipe does nothing.
void RedHands_PlayerBehaviour::OnSwipe(const PointerEvent& /*event*/) {
    RedHands_Gameplay& gameplay = *_gameplay;
    if (!gameplay.inputEnabled) return;
    if (gameplay.currentAttacker == RedHandsChar::Player) {
        gameplay.EvaluateMovement(RedHandsChar::Player, false);
    } else if (gameplay.warningEnabled) {
        gameplay.EvaluateMovement(RedHandsChar::Enemy, true);
    }
}

}  // namespace RedHands
