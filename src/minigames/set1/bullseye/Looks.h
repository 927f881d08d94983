#pragma once

#include "minigames/set1/bullseye/Gun.h"

namespace Bullseye {

struct JetSplashSetup {
    Ref<BullseyeGunBehaviour> _gun;
    Ref<SceneObject> _nozzle;
    Ref<SceneObject> _owner;  ///< Of the splashes.
};

/// Splashes where the jet meets the board or the target, for as long as the gun sprays.
class JetSplash final : public ComponentWith<JetSplashSetup> {
public:
    using ComponentWith::ComponentWith;

private:
    void OnFrame() override;

    float _sinceSplash = 0;
};

}  // namespace Bullseye
