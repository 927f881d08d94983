#pragma once

#include "minigames/common/arena/Triggers.h"
#include "minigames/contest/doll_maze/Doll.h"

namespace DollMaze {

namespace Triggers {

using Arena::PlayerTrigger;

struct DollTriggerSetup {
    Ref<DollMaze::Doll> _doll;
};

/// A volume through which one doll sees.
class DollTrigger final : public ComponentWith<DollTriggerSetup> {
public:
    using ComponentWith::ComponentWith;

    DollMaze::Doll& Doll() const { return *_doll; }
};

/// The finish volume.
class FinishTrigger final : public Component {};

}  // namespace Triggers

}  // namespace DollMaze
