#pragma once

namespace Engine {

/// How a motion spreads over its time.
enum class Ease {
    // clang-format off
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    InElastic, OutElastic, InOutElastic,
    // clang-format on
    Punch,  ///< Out to the target, then a dying wobble back to the start.
    Shake,  ///< To the target, as far the other way, and back to the start.
};

/// The progress at the fraction `t` of the time.
float Eased(Ease ease, float t);

}  // namespace Engine
