#pragma once

#include "minigames/common/Game.h"

namespace TiltMaze {

NAMED_ENUM(CollectibleKey, Idle, Collect)

struct CollectibleSetup {
    Ref<Animator> _animator;
};

/// A star on the board that pops up and away when the marble picks it up.
class TiltMaze_Collectible final : public ComponentWith<CollectibleSetup> {
public:
    using ComponentWith::ComponentWith;
    void Collect() { _animator->SetTrigger(CollectibleKey::Collect); }
};

}  // namespace TiltMaze
