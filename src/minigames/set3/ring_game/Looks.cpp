#include "minigames/set3/ring_game/Looks.h"

namespace Rings {
namespace {

constexpr float DegreesPerSpeed = 9;  ///< Of tip, for each metre a second.
constexpr float MostTip = 24;         ///< Degrees.
constexpr float Follow = 6;           ///< Of the way to the tip it should have, a second.

}  // namespace

void RingDrift::OnFrame() {
    const Vec3 velocity = _body->Velocity();
    const float roll = std::clamp(-velocity.x * DegreesPerSpeed, -MostTip, MostTip);
    const float pitch = std::clamp(-std::abs(velocity.y) * DegreesPerSpeed, -MostTip, 0.0f);
    const float step = std::min(Follow * Time::Delta(), 1.0f);
    _roll += (roll - _roll) * step;
    _pitch += (pitch - _pitch) * step;
    Object().SetLocalEuler({_pitch, 0, _roll});
}

}  // namespace Rings
