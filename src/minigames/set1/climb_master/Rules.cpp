#include "minigames/set1/climb_master/Rules.h"

namespace ClimbMaster {

void ClimbMasterRules::End() {
    // The game's own tweens and timed calls go with it; the shell's, running beside it, are left alone.
    Tween::CancelAllWithin(Game().Object());
}

}  // namespace ClimbMaster
