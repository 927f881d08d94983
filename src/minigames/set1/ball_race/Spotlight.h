#pragma once

#include "minigames/set1/ball_race/Horse.h"

namespace BallRace {

struct SpotLightSetup {
    Ref<HorseController> _horseController;
    Ref<SceneObject> SpotLight;  ///< A glow behind the horse, seen through its opacity.
};

/// Lights a horse up while it moves.
class SpotLightAddition final : public ComponentWith<SpotLightSetup> {
public:
    using ComponentWith::ComponentWith;

    void Set(float value);

private:
    void OnFirstFrame() override;

    Tween _fade;
};

}  // namespace BallRace
