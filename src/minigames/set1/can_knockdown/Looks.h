#pragma once

#include "art/Keeper.h"
#include "minigames/common/LevelGame.h"

namespace CanKnockdown {

/// The stall keeper's moods: she sways while the player throws, cheers a cleared stand and shakes her head at a miss.
NAMED_ENUM(KeeperKey, Watch, Cheer, Shake)

struct StallKeeperSetup {
    Ref<LevelRules> _rules;
    Ref<Art::Keeper> _keeper;
    Ref<Animator> _animator;
};

/// The doll that keeps the stall, beside the cans: she answers the end of the game.
class StallKeeper final : public ComponentWith<StallKeeperSetup> {
public:
    using ComponentWith::ComponentWith;

private:
    void OnCreate() override { _rules->Decided.Add(this, &StallKeeper::End); }
    void End(bool won);
};

/// The keeper doll at `pose` on the stall's floor, with her clips.
StallKeeper& AddStallKeeper(SceneObject& parent, LevelRules& rules, const Pose& pose);

}  // namespace CanKnockdown
