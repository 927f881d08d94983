#pragma once

#include "minigames/common/Game.h"

namespace RedLightGreenLight {

/// Switches `target` on and off ten times in the warning's second.
Tween Flash(SceneObject& owner, SceneObject& target);

/// Either two lamps to switch, or an animator.
struct TrafficLightSetup {
    Ref<SceneObject> _red;
    Ref<SceneObject> _green;
    Ref<Animator> _animator;
};

class RedLightGreenLightTrafficLight final : public ComponentWith<TrafficLightSetup> {
public:
    using ComponentWith::ComponentWith;

    bool IsAnimator() const { return bool(_animator); }
    /// An animated light changes only with `checkWarning`.
    void LightGreen(bool checkWarning);
    void LightRed();
    void FlashRed();
    void Close();

private:
    void Light(const std::string& color);

    Tween _redTween;
};

using TrafficLight = RedLightGreenLightTrafficLight;

}  // namespace RedLightGreenLight
