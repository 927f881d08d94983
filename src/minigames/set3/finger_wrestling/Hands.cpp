/*
 * Plays both hands of the duel: a shared base keeps each hand's state, its movement lock and
 * whether its thumb can be pinned, and the player's and the rival's hands build on it. A strike is
 * judged at the moment it is made, by the other hand's nowVulnerable, which a clip cue sets and a
 * release or a new round clears. A pin locks both hands before the round is reported. InitChar has
 * to run first, since it supplies the opponent and the gameplay.
 */
#include "minigames/set3/finger_wrestling/Hands.h"

#include "minigames/set3/finger_wrestling/Rules.h"
#include "minigames/set3/finger_wrestling/Tuning.h"

namespace FingerWrist {

// Either hand

void CharBase::OnCreate() { _characterAnimator->Cued.Add(this, &CharBase::OnCue); }

void CharBase::OnCue(const Cue& cue) {
    // A cue may hold something other than text; such cues, and names that match neither case
    // below, are ignored.
    const auto* name = std::get_if<std::string>(&cue);
    if (!name) return;
    if (const auto key = ParseEnum<HandCue>(*name); key == HandCue::Down) {
        CharacterAtDownPosition();
    } else if (key == HandCue::Thud) {
        Vibrate(HapticTypes::LightImpact);
    }
}

void CharBase::InitChar(FingerWrestGameplay& gp) { _gamePlay = gp; }

void CharBase::ReadyForNewRound() { SetCurrentState(HandState::Ready); }

void CharBase::NewRoundGo() { movementEnabled = true; }

void CharBase::StartRound() { movementEnabled = true; }

void CharBase::StopRound() { movementEnabled = false; }

void CharBase::CharacterAtDownPosition() { nowVulnerable = true; }

void CharBase::CharacterAtUpPosition() { nowVulnerable = false; }

void CharBase::Hurt() { SetCurrentState(HandState::Hurt); }

void CharBase::Attack() { SetCurrentState(HandState::Attack); }

void CharBase::Release() { SetCurrentState(HandState::Release); }

void CharBase::ReleaseWithNewDecision() { SetCurrentState(HandState::Release); }

void CharBase::ResetAnimator() {
    _characterAnimator->ResetTrigger(HandKey::Attack);
    _characterAnimator->ResetTrigger(HandKey::Release);
}

void CharBase::SetAnimator(HandKey trigger) { _characterAnimator->SetTrigger(trigger); }

void CharBase::SetCurrentState(HandState state) {
    switch (state) {
        case HandState::Ready:
            ResetAnimator();
            nowVulnerable = false;
            break;
        // A strike leaves nowVulnerable as it is: the thumb opens to a pin only once the clip's
        // Down cue arrives.
        case HandState::Attack:
            ResetAnimator();
            SetAnimator(HandKey::Attack);
            break;
        case HandState::Release:
            ResetAnimator();
            SetAnimator(HandKey::Release);
            nowVulnerable = false;
            break;
        case HandState::Hurt:
            ResetAnimator();
            SetAnimator(HandKey::Hurt);
            break;
        // These four leave earlier triggers set. A pin sets Attack and then Win within one call,
        // and a reset here would withdraw that Attack.
        case HandState::Win: SetAnimator(HandKey::Win); break;
        case HandState::Fake: SetAnimator(HandKey::Fake); break;
        case HandState::Lose: SetAnimator(HandKey::LoseGame); break;
        case HandState::WinGame: SetAnimator(HandKey::WinGame); break;
    }
    _currentState = state;
}

// The player

void PlayerBehaviour::InitChar(FingerWrestGameplay& gp) {
    CharBase::InitChar(gp);
    _input->Pressed.Add(this, &PlayerBehaviour::Attack);
    _input->Released.Add(this, &PlayerBehaviour::Release);
    _opponent = gp.Enemy();
}

void PlayerBehaviour::Attack() {
    if (!movementEnabled) {
        PressedTooSoon();
        return;
    }
    SetCurrentState(HandState::Attack);
    EvaluateAttack();
}

void PlayerBehaviour::EvaluateAttack() {
    if (_opponentVulnerable()) {
        // Both hands are locked before any pose or score changes. A finger lifted after the pin
        // then finds movementEnabled false in Release, so the Win pose isn't replaced by a
        // release.
        _opponent->StopRound();
        StopRound();
        _opponent->Hurt();
        SetCurrentState(HandState::Win);
        _gamePlay->RoundCompleted(Character::Player);
    } else {
        _opponent->Release();
        Missed();
    }
}

void PlayerBehaviour::Release() {
    if (!movementEnabled) return;
    // Read before the state changes, as entering Release clears nowVulnerable and the tick would
    // then never be felt.
    const bool wasDown = nowVulnerable;
    SetCurrentState(HandState::Release);
    if (wasDown) VibrateTransient(Tuning::ReleaseSharpness);
    CharacterAtUpPosition();
}

void PlayerBehaviour::VibrateTransient(float sharpness) {
    VibrationManager::TransientVibration(Tuning::ReleaseIntensity, sharpness);
}

// The rival

void EnemyBehaviour::InitChar(FingerWrestGameplay& gp) {
    CharBase::InitChar(gp);
    _ai->Init();
    _opponent = gp.Player();
}

void EnemyBehaviour::ReadyForNewRound() {
    SetCurrentState(HandState::Ready);
    _ai->StopDecision();
}

void EnemyBehaviour::NewRoundGo() {
    // Movement comes before the clock's decision, since Attack returns at once while the hand is
    // locked.
    movementEnabled = true;
    _ai->SetWorking(true);
    _ai->GiveNewDecision();
}

void EnemyBehaviour::Attack() {
    if (!movementEnabled) return;
    SetCurrentState(HandState::Attack);
    EvaluateAttack();
    _ai->HideWarning();
}

void EnemyBehaviour::EvaluateAttack() {
    if (_opponentVulnerable()) {
        _opponent->StopRound();
        StopRound();
        _opponent->Hurt();
        SetCurrentState(HandState::Win);
        _gamePlay->RoundCompleted(Character::Enemy);
    } else {
        _opponent->Release();
        _ai->ToBeDodge();
    }
}

// Adds the clock to what the base stops. The player's winning strike gets here through _opponent,
// so a pin by either side also ends the rival's pending decision.
void EnemyBehaviour::StopRound() {
    movementEnabled = false;
    _ai->StopDecision();
}

void EnemyBehaviour::Release() {
    if (movementEnabled) SetCurrentState(HandState::Release);
}

void EnemyBehaviour::ReleaseWithNewDecision() {
    SetCurrentState(HandState::Release);
    if (movementEnabled) _ai->GiveNewDecision();
}

}  // namespace FingerWrist
