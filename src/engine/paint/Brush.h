#pragma once

#include "engine/core/Color.h"

namespace Engine {

/// How a painter lays down colour. Lengths are in world units and become texels where the brush meets a surface.
struct Brush {
    float radius = 0.05f;
    Color color;
    float opacity = 1;   ///< How much of the colour one pass lays down at the middle.
    float softness = 0;  ///< The part of the radius, from its edge inward, over which the paint fades out.
    float dash = 0;      ///< With a dash, a stroke paints this far, leaves a gap, and paints again.
    float gap = 0;
};

/// A rectangle of texels, both corners included.
struct TexelRect {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;

    bool Empty() const { return x1 < x0 || y1 < y0; }
};

}  // namespace Engine
