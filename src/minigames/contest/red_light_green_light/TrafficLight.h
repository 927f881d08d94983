#pragma once

#include "minigames/common/Game.h"

namespace RedLightGreenLight {

/// An animated light's triggers and the states they lead to.
NAMED_ENUM(LightKey, Green, Red, Close, Light_Green_Opening, Light_Green_Idle, Light_Red_Opening, Light_Red_Idle)

/// Switches `target` on and off, over and over, in the warning's second.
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
    void Light(LightKey color, LightKey opening, LightKey idle);

    Tween _redTween;
};

using TrafficLight = RedLightGreenLightTrafficLight;

}  // namespace RedLightGreenLight
