#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/render/Mesh.h"

namespace Engine {

/// The shape built from `numbers` under that `kind`, made by `fill(mesh, detail)` unless one like it is still in use.
Shape SharedShape(std::string_view kind, std::span<const float> numbers, const std::function<void(Mesh&, int)>& fill);

/// Segments around a round shape at each level of detail.
inline constexpr int RoundSegments[Shape::DetailCount] = {32, 24, 16, 12, 8, 6, 4};
/// Steps in a quarter circle at each level of detail, as fine as the segments around.
inline constexpr int QuarterSteps[Shape::DetailCount] = {4, 3, 2, 2, 1, 1, 1};
/// Sides of a thin tube or ring at each level of detail.
inline constexpr int TubeSides[Shape::DetailCount] = {10, 8, 6, 5, 4, 3, 3};

/// Adds a profile of (radius, height) points, each with its normal, turned about y.
struct ProfilePoint {
    Vec2 position;
    Vec2 normal;
};
void AddTurned(Mesh& mesh, std::span<const ProfilePoint> profile, int segments);

}  // namespace Engine
