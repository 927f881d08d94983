#pragma once

#include "art/Peg.h"
#include "minigames/common/Game.h"

namespace Arena {

/// Plays a character's clips by trigger, and fires a trigger only when the state changes, so that asking every
/// frame costs nothing.
class AnimationController final : public Component {
public:
    enum class AnimState { Default, Idle, Run, Fall, Fail, Victory };

    Ref<Animator> CharacterAnimator;

    void IdleAnim() { Enter(AnimState::Idle, "Idle"); }
    void RunAnim() { Enter(AnimState::Run, "Run"); }
    void FallAnim() { Enter(AnimState::Fall, "Fall"); }
    void FailAnim() { Enter(AnimState::Fail, "Fail"); }
    void VictoryAnim() { Enter(AnimState::Victory, "Victory"); }
    /// Fire their trigger on every call, whatever the state.
    void BustedAnim() { CharacterAnimator->SetTrigger(Art::PegKey::Fail); }
    void FinishAnim() { CharacterAnimator->SetTrigger(Art::PegKey::Victory); }

    AnimState State() const { return _animState; }

private:
    void Enter(AnimState state, std::string_view trigger) {
        if (_animState == state) return;
        _animState = state;
        CharacterAnimator->SetTrigger(trigger);
    }

    AnimState _animState = AnimState::Default;
};

}  // namespace Arena
