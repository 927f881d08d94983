#pragma once

#include "minigames/common/Game.h"

namespace WhacAMole {

NAMED_ENUM(HammerKey, Raised, Down)
/// The moments of the strike.
NAMED_ENUM(HammerCue, Landed, Lifted)

struct HammerSetup {
    Ref<Animator> _animator;
    Ref<SceneObject> _model;  ///< What is seen of the mallet, under the object that is moved.
};

/// The toy mallet: it is brought to a doll at once and strikes; when the strike is over it goes and says so.
class WhacAMoleHammerController final : public ComponentWith<HammerSetup> {
public:
    using ComponentWith::ComponentWith;

    /// When the strike is over and the next wave may come.
    Event<> OnDeactivated;
    /// When it lands on the doll, at this point in the world.
    Event<Vec3> Landed;

    void Initialize();
    void MoveToPos(Vec3 position);
    void DeactivateHammer();

private:
    void OnCreate() override { _animator->Cued.Add(this, &WhacAMoleHammerController::OnCue); }
    void OnCue(const Cue& cue);
};

}  // namespace WhacAMole
