#pragma once

#include "minigames/set3/tuho/Stick.h"

namespace Tuho {

struct QuiverSetup {
    std::vector<Ref<Stick>> _sticks;
    std::vector<Ref<SceneObject>> _tips;  ///< One a stick, standing in the quiver.
};

/// The quiver at the thrower's side, which shows as many sticks as are still to come to the hand.
class QuiverLook final : public ComponentWith<QuiverSetup> {
public:
    using ComponentWith::ComponentWith;

private:
    void OnFrame() override;
};

}  // namespace Tuho
