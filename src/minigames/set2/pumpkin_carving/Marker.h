#pragma once

#include "minigames/common/Game.h"

namespace PumpkinCarving {

/// The pen's drawings, each ending with the cue that puts it away.
NAMED_ENUM(MarkerKey, Idle, Eye, Mouth)

struct MarkerSetup {
    Ref<::Animator> Animator;  ///< On the rig's own object.
    Ref<SceneObject> _marker;  ///< The pen, which pops in to draw and shrinks away after.
    std::vector<Vec3> _targetPositions;
};

/// The marker pen that inks each traced shape neatly once it has passed, standing in turn where each shape is.
class MarkerBehaviour final : public ComponentWith<MarkerSetup>, public CueReceiver {
public:
    using ComponentWith::ComponentWith;
    using MarkerSetup::Animator;

    void Activate();
    void Deactivate();
    void DrawEye() { Animator->SetTrigger(MarkerKey::Eye); }
    void DrawMouth() { Animator->SetTrigger(MarkerKey::Mouth); }
    void IteratePosition();
    void OnDrawEndAnimationEvent();

    Event<> AnimationEnd;

private:
    void OnFirstFrame() override;
    void OnCue(const Cue&) override { OnDrawEndAnimationEvent(); }

    std::size_t _index = 0;
};

}  // namespace PumpkinCarving
