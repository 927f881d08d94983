#pragma once

#include "minigames/common/Touch.h"

namespace FingerWrist {

class FingerWrestGameplay;
class EnemyIntelligence;

/// The two sides of the duel.
NAMED_ENUM(Character, Player, Enemy)
/// What a hand is doing; writing it plays the state's clip.
NAMED_ENUM(HandState, Ready, Attack, Release, Hurt, Win, Fake, Lose, WinGame)
/// The states of a hand's animator and the triggers that lead to them. "Ready" is the still grip that the others
/// return to by themselves.
NAMED_ENUM(HandKey, Ready, Attack, Release, Hurt, Win, Fake, LoseGame, WinGame)
/// What a hand's clips cue: the thumb has reached its down position, or strikes the other thumb.
NAMED_ENUM(HandCue, Down, Thud)

/// The player's presses and releases anywhere on the screen.
using PlayerInputManager = Touch;

struct CharSetup {
    Ref<Animator> _characterAnimator;
};

/// One hand of the duel. A thumb that has reached its down position is open to a pin until it comes up again.
class CharBase : public ComponentWith<CharSetup> {
public:
    using ComponentWith::ComponentWith;

    virtual void InitChar(FingerWrestGameplay& gp);
    virtual void ReadyForNewRound();
    virtual void NewRoundGo();
    /// From the hand's clip, when the thumb is down.
    virtual void CharacterAtDownPosition();
    virtual void StartRound();
    virtual void EvaluateAttack() {}
    virtual void StopRound();
    virtual void Hurt();
    virtual void Attack();
    virtual void Release();
    virtual void ReleaseWithNewDecision();
    /// From the hand's clip, as an accent felt in the hand.
    virtual void Vibrate(HapticTypes /*type*/) {}
    virtual void VibrateTransient(float /*sharpness*/) {}
    void CharacterAtUpPosition();
    void ResetAnimator();
    void SetAnimator(HandKey trigger);

    HandState CurrentState() const { return _currentState; }
    void SetCurrentState(HandState state);

    bool movementEnabled = false;
    bool nowVulnerable = false;

protected:
    bool _opponentVulnerable() const { return _opponent->nowVulnerable; }
    void OnCreate() override;

    Ref<CharBase> _opponent;
    Ref<FingerWrestGameplay> _gamePlay;

private:
    void OnCue(const Cue& cue);

    HandState _currentState = HandState::Ready;
};

struct PlayerSetup {
    Ref<PlayerInputManager> _input;
};

/// The player's hand: a press strikes with the thumb, and the thumb stays down until the finger lifts.
class PlayerBehaviour final : public ComponentWith<PlayerSetup, CharBase> {
public:
    using ComponentWith::ComponentWith;

    void InitChar(FingerWrestGameplay& gp) override;
    void Attack() override;
    void EvaluateAttack() override;
    void Release() override;
    void Vibrate(HapticTypes type) override { VibrationManager::Vibrate(type); }
    void VibrateTransient(float sharpness) override;

    /// A press while the hand may not move, which strikes nothing.
    Event<> PressedTooSoon;
    /// A strike at a thumb that was not down.
    Event<> Missed;
};

struct EnemySetup {
    Ref<EnemyIntelligence> _ai;
};

/// The rival's hand, which its clock moves.
class EnemyBehaviour final : public ComponentWith<EnemySetup, CharBase> {
public:
    using ComponentWith::ComponentWith;

    void InitChar(FingerWrestGameplay& gp) override;
    void ReadyForNewRound() override;
    void NewRoundGo() override;
    void Attack() override;
    void EvaluateAttack() override;
    void StopRound() override;
    void Release() override;
    void ReleaseWithNewDecision() override;
    /// A dip of the thumb that stops short of its down position.
    void MakeFake() { SetCurrentState(HandState::Fake); }
};

}  // namespace FingerWrist
