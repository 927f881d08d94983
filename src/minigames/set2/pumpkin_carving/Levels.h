#pragma once

#include <array>
#include <span>

#include "engine/Engine.h"

namespace PumpkinCarving {

/// One feature of the face: its outline in the pumpkin's space, in metres, x to the right and y up as the camera sees
/// it, in drawing order. The pen draws it round from its first point.
struct Feature {
    std::span<const Vec2> outline;
    Vec2 centre;
};

inline constexpr Vec2 LeftEye[] = {{-0.245f, 0.025f}, {-0.055f, 0.025f}, {-0.15f, 0.165f}};
inline constexpr Vec2 RightEye[] = {{0.055f, 0.025f}, {0.245f, 0.025f}, {0.15f, 0.165f}};
inline constexpr Vec2 Mouth[] = {
    {-0.27f, -0.105f}, {-0.17f, -0.135f}, {-0.13f, -0.1f},  {-0.09f, -0.145f}, {0.0f, -0.155f}, {0.09f, -0.145f},
    {0.13f, -0.1f},    {0.17f, -0.135f},  {0.27f, -0.105f}, {0.2f, -0.2f},     {0.12f, -0.19f}, {0.06f, -0.235f},
    {0.0f, -0.245f},   {-0.06f, -0.235f}, {-0.12f, -0.19f}, {-0.2f, -0.2f},
};

/// Two eyes and a mouth, traced and carved in this order.
inline const std::array<Feature, 3> Face{{
    {LeftEye, {-0.15f, 0.072f}},
    {RightEye, {0.15f, 0.072f}},
    {Mouth, {0.0f, -0.17f}},
}};

}  // namespace PumpkinCarving
