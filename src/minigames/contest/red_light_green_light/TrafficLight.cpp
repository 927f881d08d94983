/*
 * Switches a traffic light in one of two ways, by whether its setup holds an animator. An animated
 * light gets triggers; a plain one has its two lamps set directly, and its red lamp can flash
 * through a tween that the next change of light cancels.
 */
#include "minigames/contest/red_light_green_light/TrafficLight.h"

#include "minigames/contest/red_light_green_light/Tuning.h"

namespace RedLightGreenLight {

Tween Flash(SceneObject& owner, SceneObject& target) {
    constexpr float Flashes = Tuning::WarningFlashes;
    return Tween::Value(owner, 0.0f, Flashes, Tuning::WarningSeconds,
                        [target = Ref<SceneObject>{target}, flashes = 0](float due) mutable {
                            // Switches at most once per update. As the value runs from 0 to 10,
                            // the switches fall just after 0, 1, 2 and so on up to 9; at 10 the
                            // count is 10 and nothing more happens.
                            if (due <= float(flashes)) return;
                            ++flashes;
                            target->SetActive(!target->IsActive());
                        });
}

void TrafficLight::LightGreen(bool checkWarning) {
    if (checkWarning || !IsAnimator())
        Light(LightKey::Green, LightKey::Light_Green_Opening, LightKey::Light_Green_Idle);
}

void TrafficLight::LightRed() { Light(LightKey::Red, LightKey::Light_Red_Opening, LightKey::Light_Red_Idle); }

void TrafficLight::FlashRed() {
    if (IsAnimator()) return LightRed();
    _redTween.Cancel();
    _redTween = Flash(Object(), *_red);
}

void TrafficLight::Close() {
    if (IsAnimator()) _animator->SetTrigger(LightKey::Close);
}

void TrafficLight::Light(LightKey color, LightKey opening, LightKey idle) {
    if (IsAnimator()) {
        // A colour that is already opening or idle is left alone, so repeated calls don't replay
        // its opening.
        if (!_animator->IsIn(opening) && !_animator->IsIn(idle)) _animator->SetTrigger(color);
        return;
    }
    // A flash still running would go on toggling the red lamp after the colour is set.
    _redTween.Cancel();
    _red->SetActive(color == LightKey::Red);
    _green->SetActive(color == LightKey::Green);
}

}  // namespace RedLightGreenLight
