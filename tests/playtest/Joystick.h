#pragma once

#include "playtest/Player.h"

/// The floating stick of the games walked over a floor: a thumb comes down anywhere and pushes away from there.
namespace Joystick {

inline const Vec2 Thumb{720, 420};
/// Pixels from where the thumb came down: a full push that leaves the base in place.
constexpr float Reach = 110;

/// One frame's walk over the floor from `at` toward `goal`, with the thumb put down first if it is up. Within `near`
/// of the goal the thumb holds still in the middle.
Routine Walk(Player& player, Vec3 at, Vec3 goal, float near);

}  // namespace Joystick
