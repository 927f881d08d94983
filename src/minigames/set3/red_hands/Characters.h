#pragma once

#include <optional>

#include "minigames/common/Touch.h"
#include "minigames/set3/red_hands/EnemyTimer.h"
#include "minigames/set3/red_hands/Hearts.h"
#include "minigames/set3/red_hands/Tuning.h"

namespace RedHands {

class RedHands_Gameplay;

/// The states of a side's body animator and the triggers that lead to them: the rival's "TopIdle" lies still and
/// its "EscapeIndicator" watches for a slap.
NAMED_ENUM(CharacterKey, Ready, TopIdle, EscapeIndicator, Attack, Dodge, AttackToDefence, DefenceToAttack)
/// The states of one hand's animator: "Hurt" is the sting of a slap, taken or missed.
NAMED_ENUM(HandKey, Still, Hurt)
/// The states of the tutorial's animator: a slap, or a pull out of the way.
NAMED_ENUM(TutorKey, Waiting, Attack, Dodge)

/// The player's swipes: any drag of the followed finger.
using RedHands_InputManager = Touch;

struct CharacterSetup {
    RedHandsChar character = RedHandsChar::Player;
    Ref<Animator> _animator;  ///< The side's body: its two hands as one.
    Ref<RedHands_CharacterUIBehaviour> score;
    Ref<Animator> _leftHand;
    Ref<Animator> _rightHand;
};

/// One side of the duel, with its hearts and its two hands.
class RedHands_CharacterBase : public ComponentWith<CharacterSetup> {
public:
    using ComponentWith::ComponentWith;

    virtual void InitChar(int maxHeart, RedHands_Gameplay& gp);
    virtual void LoseHeart();
    virtual void SetAnimator(CharacterKey trigger);
    /// Drops a trigger not yet taken; without one, both of the rival's watching poses.
    virtual void ResetAnimator(std::optional<CharacterKey> trigger);
    virtual void Dodge() = 0;
    virtual void Attack() = 0;
    virtual void TakeAttack(RedHandsChar attacker) = 0;
    virtual void IncomingAttack() = 0;
    virtual void SetStage(bool turnChanged) = 0;

    int currentHeart = 0;

    Event<> NowAttacking;
    Event<RedHandsChar> CharacterLost;

protected:
    Ref<RedHands_Gameplay> _gameplay;
};

struct EnemySetup {
    Ref<RedHands_EnemyTimer> _timer;
    Ref<Animator> _tutorial;  ///< On the tutorial's object, which shows while a tutorial runs.
};

/// The rival: it watches for slaps on its clock's band, and strikes on its clock's count.
class RedHands_EnemyBehaviour final : public ComponentWith<EnemySetup, RedHands_CharacterBase> {
public:
    using ComponentWith::ComponentWith;

    void InitChar(int maxHeart, RedHands_Gameplay& gp) override;
    void Dodge() override;
    void Attack() override;
    void TakeAttack(RedHandsChar attacker) override;
    void IncomingAttack() override {}
    void SetStage(bool turnChanged) override;

    void SetHandPosition(bool willDodge);
    void ReadyToAttack();
    /// The clock's strike: it lands unless the warning is gone.
    void OnNowAttacking();
    void ShowTutor(RedHandsChar attacker);
    void HideTutor();

    bool willDodge() const { return _timer->willDodge; }
    bool willAttack() const { return _timer->willAttack; }

private:
    Routine PlayTutor(TutorKey trigger, float after);

    bool _attackTutorShow = false;
    bool _dodgeTutorShow = false;
    Task _tutorDelay;
};

struct PlayerSetup {
    Ref<RedHands_EnemyBehaviour> _enemy;
    Ref<RedHands_InputManager> _input;
};

/// The player, who slaps and pulls away with a swipe.
class RedHands_PlayerBehaviour final : public ComponentWith<PlayerSetup, RedHands_CharacterBase> {
public:
    using ComponentWith::ComponentWith;

    void InitChar(int maxHeart, RedHands_Gameplay& gp) override;
    void Dodge() override;
    void Attack() override;
    void TakeAttack(RedHandsChar attacker) override;
    void IncomingAttack() override {}
    void SetStage(bool turnChanged) override;

private:
    void OnSwipe(const PointerEvent& event);
};

}  // namespace RedHands
