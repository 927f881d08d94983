#pragma once

#include "minigames/common/Game.h"

namespace ClosestMarble {

struct LineSetup {
    Ref<SceneObject> _greenLine;  ///< Closer than the buddy's: a green line with a tick.
    Ref<SceneObject> _redLine;    ///< Not closer: a red line with a cross.
};

/// One result mark across the lane, where a marble came to rest.
class ClosestMarble_LineBehaviour final : public ComponentWith<LineSetup> {
public:
    using ComponentWith::ComponentWith;

    /// Shows the green line or the red one (the other keeps its state) across the lane at that z.
    void DrawLine(float positionZ, bool isClosest);
    void RemoveLine();
};

}  // namespace ClosestMarble
