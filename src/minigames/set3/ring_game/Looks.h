#pragma once

#include "minigames/common/Game.h"

namespace Rings {

struct DriftSetup {
    Ref<Body> _body;
};

/// Tips a ring's model as the water carries it, and lays it flat again as it slows: the body itself stays level.
class RingDrift final : public ComponentWith<DriftSetup> {
public:
    using ComponentWith::ComponentWith;

private:
    void OnFrame() override;

    float _roll = 0;
    float _pitch = 0;
};

}  // namespace Rings
