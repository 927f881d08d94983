/*
 * Turns the way from `at` to `goal`, in x and z and regardless of height, into a thumb position.
 */
#include "playtest/Joystick.h"

namespace Joystick {

Routine Walk(Player& player, Vec3 at, Vec3 goal, float near) {
    const Vec2 way{goal.x - at.x, goal.z - at.z};
    const Vec2 push = Length(way) > near ? Normalized(way) : Vec2{};
    if (!player.IsDown()) co_await player.Press(Thumb);
    co_await player.Steer(Thumb + push * Reach);
}

}  // namespace Joystick
