#pragma once

#include "minigames/common/ChangeCounterBehaviour.h"

namespace CandyChallenge {

struct TraceMeterSetup {
    Ref<ChangeCounterBehaviour> _watch;  ///< Of the outline's scratched texels.
    Ref<Panel> _fill;                    ///< Grows from the left as the outline is traced.
    Ref<Label> _label;
};

/// Shows how much of the outline is traced, as a bar that is full when enough is, and goes when the watch has ended.
class TraceMeter final : public ComponentWith<TraceMeterSetup> {
public:
    using ComponentWith::ComponentWith;

private:
    void OnFrame() override;

    int _shown = -1;
};

}  // namespace CandyChallenge
