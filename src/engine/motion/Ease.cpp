/*
 * Maps a fraction of a motion's time to its progress, mostly through a table of easing functions
 * indexed by the enum's value.
 */
#include "engine/motion/Ease.h"

#include <glm/gtx/easing.hpp>

#include "engine/core/Math.h"
#include "engine/motion/Curve.h"

namespace Engine {
namespace {

float Punch(float t) {
    static const Curve curve{{0, 0}, {0.11f, 1}, {0.31f, -0.35f}, {0.52f, 0.17f}, {0.75f, -0.06f}, {1, 0}};
    return curve.At(t);
}

// It reaches 1 at a quarter of the time and -1 at three quarters. The end is set to 0 outright,
// since the sine of a rounded full turn is not quite 0.
float Shake(float t) { return t >= 1 ? 0 : std::sin(2 * Pi * t); }

/// In the order of `Ease`.
constexpr float (*Functions[])(const float&) = {
    glm::linearInterpolation,
    // clang-format off
    glm::sineEaseIn, glm::sineEaseOut, glm::sineEaseInOut,
    glm::quadraticEaseIn, glm::quadraticEaseOut, glm::quadraticEaseInOut,
    glm::cubicEaseIn, glm::cubicEaseOut, glm::cubicEaseInOut,
    glm::quarticEaseIn, glm::quarticEaseOut, glm::quarticEaseInOut,
    glm::quinticEaseIn, glm::quinticEaseOut, glm::quinticEaseInOut,
    glm::exponentialEaseIn, glm::exponentialEaseOut, glm::exponentialEaseInOut,
    glm::circularEaseIn, glm::circularEaseOut, glm::circularEaseInOut,
    glm::backEaseIn, glm::backEaseOut, glm::backEaseInOut,
    glm::bounceEaseIn, glm::bounceEaseOut, glm::bounceEaseInOut,
    glm::elasticEaseIn, glm::elasticEaseOut, glm::elasticEaseInOut,
    // clang-format on
};

}  // namespace

float Eased(Ease ease, float t) {
    t = Clamp01(t);
    // Punch and Shake have no entry in the table, so they must be taken out before it is indexed.
    if (ease == Ease::Punch) return Punch(t);
    if (ease == Ease::Shake) return Shake(t);
    // The ends are returned as they are, so that rounding cannot leave a motion short of its
    // target.
    return t == 0 || t == 1 ? t : Functions[int(ease)](t);
}

}  // namespace Engine
