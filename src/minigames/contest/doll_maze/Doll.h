#pragma once

#include "minigames/common/Game.h"

namespace DollMaze {

struct DollSetup {
    Ref<SceneObject> _head;         ///< What sweeps, the doll's gaze and its cone with it.
    Ref<SceneObject> _fireObject;   ///< Shown when the doll fires.
    Ref<SceneObject> _radarObject;  ///< The cone that she sees with; hidden when she fires.
    float _duration{};              ///< Seconds of one sweep.
    float _angle{};                 ///< Degrees of one sweep.
};

/// A doll whose head sweeps from side to side without end, and who fires at whoever her cone finds.
class Doll final : public ComponentWith<DollSetup> {
public:
    using ComponentWith::ComponentWith;

    void Looking_Start();
    void Looking_Stop() { Tween::CancelAll(*_head); }
    void Fire();
};

}  // namespace DollMaze
