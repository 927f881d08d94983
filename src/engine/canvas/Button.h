#pragma once

#include "engine/input/Pointer.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

struct ButtonSetup {
    Ref<SceneObject> face;  ///< Squashes under the finger.
};

/// Reports clicks on the touchable graphics or colliders at and below its object. A disabled one reports none.
class Button final : public ComponentWith<ButtonSetup>, public PointerReceiver {
public:
    using ComponentWith::ComponentWith;

    Event<> Clicked;

private:
    void OnPointerDown(const PointerEvent&) override { Squash(0.9f, 0.06f, Ease::OutQuad); }
    void OnPointerUp(const PointerEvent&) override { Squash(1, 0.25f, Ease::OutBack); }
    void OnClick(const PointerEvent&) override { Clicked(); }
    void OnDisable() override { Squash(1, 0.1f, Ease::OutQuad); }

    void Squash(float scale, float seconds, Ease ease) {
        _squash.Cancel();
        if (face) _squash = Tween::Scale(*face, scale, seconds).Ease(ease).RealTime();
    }

    Tween _squash;
};

}  // namespace Engine
