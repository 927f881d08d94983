#include "minigames/set1/ball_race/Spotlight.h"

#include "minigames/set1/ball_race/Tuning.h"

namespace BallRace {

void SpotLightAddition::OnFirstFrame() {
    SpotLight->SetOpacity(0);
    _horseController->OnStartMoving.Add(this, [this] { Set(Tuning::SpotOn); });
    _horseController->OnEndMoving.Add(this, [this] { Set(0); });
}

void SpotLightAddition::Set(float value) {
    // Also stops a wobble or a rear-up of the horse that is still running.
    Tween::CancelAll(_horseController->Object());
    _fade.Cancel();
    _fade = Tween::Value(*SpotLight, Tuning::SpotOn - value, value, Tuning::SpotSeconds,
                         [light = SpotLight](float opacity) { light->SetOpacity(opacity); });
}

}  // namespace BallRace
