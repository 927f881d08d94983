#include "minigames/contest/red_light_green_light/TrafficLight.h"

namespace RedLightGreenLight {

Tween Flash(SceneObject& owner, SceneObject& target) {
    return Tween::Value(owner, 0.0f, 10.0f, 1, [target = Ref<SceneObject>{target}, flashes = 0](float due) mutable {
        if (due <= float(flashes)) return;
        ++flashes;
        target->SetActive(!target->IsActive());
    });
}

void TrafficLight::LightGreen(bool checkWarning) {
    if (checkWarning || !IsAnimator()) Light("Green");
}

void TrafficLight::LightRed() { Light("Red"); }

void TrafficLight::FlashRed() {
    if (IsAnimator()) return LightRed();
    _redTween.Cancel();
    _redTween = Flash(Object(), *_red);
}

void TrafficLight::Close() {
    if (IsAnimator()) _animator->SetTrigger("Close");
}

void TrafficLight::Light(const std::string& color) {
    if (IsAnimator()) {
        if (!_animator->StateName().starts_with("Light_" + color)) _animator->SetTrigger(color);
        return;
    }
    _redTween.Cancel();
    _red->SetActive(color == "Red");
    _green->SetActive(color == "Green");
}

}  // namespace RedLightGreenLight
