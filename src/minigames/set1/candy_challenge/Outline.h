#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "minigames/set1/candy_challenge/Levels.h"

namespace CandyChallenge {

/// A closed outline in the candy's plane (x right, y away from the player), evenly spaced, every point seen from
/// the candy's middle at a greater angle than the one before.
std::vector<Vec2> OutlineOf(Stamp stamp);
/// Where a ray from the middle at this angle, in degrees, leaves the outline.
Vec2 OutlineAt(const std::vector<Vec2>& outline, float degrees);

}  // namespace CandyChallenge
