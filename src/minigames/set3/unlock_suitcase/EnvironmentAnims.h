#pragma once

#include "minigames/common/Game.h"

namespace UnlockSuitcase {

/// The triggers of the lock's stages and of the end: a stage's latch `Play`s open, the trunk, the key and the door
/// each play their `End`.
NAMED_ENUM(EnvironmentKey, Shut, Play, End)
/// The cues at the end of those animations.
NAMED_ENUM(EnvironmentCue, Stage1, Stage2, SuitcaseComplete, KeyComplete, DoorComplete)

struct EnvironmentSetup {
    Ref<Animator> _stage1Animator;
    Ref<AnimEventTriggerDetector> _stage1AnimEventTriggerDetector;
    Ref<Animator> _stage2Animator;
    Ref<AnimEventTriggerDetector> _stage2AnimEventTriggerDetector;
    Ref<Animator> _keyAnimator;
    Ref<AnimEventTriggerDetector> _keyAnimEventTriggerDetector;
    Ref<Animator> _doorAnimator;
    Ref<AnimEventTriggerDetector> _doorAnimEventTriggerDetector;
    Ref<Animator> _suitcaseAnimator;
    Ref<AnimEventTriggerDetector> _suitcaseAnimEventTriggerDetector;
};

/// What happens around the lock as it opens: the stages' latches, and the end's chain of the trunk, the key and the
/// door, each starting when the one before it has finished. One handler hears all five, so a cue counts from any.
class EnvironmentAnims final : public ComponentWith<EnvironmentSetup> {
public:
    using ComponentWith::ComponentWith;

    void Initialize();
    void Dispose();
    void Stage1Anim() { _stage1Animator->SetTrigger(EnvironmentKey::Play); }
    void Stage2Anim() { _stage2Animator->SetTrigger(EnvironmentKey::Play); }
    void PlayEndAnims() { _suitcaseAnimator->SetTrigger(EnvironmentKey::End); }

    Event<> Stage1;
    Event<> Stage2;
    Event<> FullComplete;

private:
    std::array<AnimEventTriggerDetector*, 5> Relays() const;
    void OnCue(const std::string& name);
};

}  // namespace UnlockSuitcase
