#pragma once

#include "engine/Engine.h"

namespace Ddakji {

struct StrengthBarSetup {
    Ref<SceneObject> _up;    ///< Grows up from the middle.
    Ref<SceneObject> _down;  ///< Grows down from the middle.
};

/// The aim's bar: its two halves grow apart from the middle as the crosshair is steadied.
class StrengthBar final : public ComponentWith<StrengthBarSetup> {
public:
    using ComponentWith::ComponentWith;

    void Show(bool shown) { Object().SetActive(shown); }
    /// Each half goes to its height for the aim's steadiness `value`.
    void UpdateStrengthBar(float value);

private:
    Tween _upTween, _downTween;
};

}  // namespace Ddakji
