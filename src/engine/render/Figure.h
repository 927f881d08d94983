#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// A flat shape, known by the distance to its edge: negative inside. Figures combine with `|`, `&` and `-`.
class Figure {
public:
    Figure(Rect bounds, std::function<float(Vec2)> distance) : _bounds(bounds), _distance(std::move(distance)) {}

    static Figure Circle(Vec2 centre, float radius);
    static Figure Oval(Vec2 centre, Vec2 radii);
    static Figure Box(Vec2 centre, Vec2 size, float rounding = 0);
    static Figure Polygon(std::vector<Vec2> corners);
    /// A line through the points, with round ends.
    static Figure Stroke(std::vector<Vec2> points, float width);
    /// A stroke along a circle, anticlockwise from one angle to the other; 0 is to the right.
    static Figure Arc(Vec2 centre, float radius, float from, float to, float width);

    float Distance(Vec2 point) const { return _distance(point); }
    const Rect& GetBounds() const { return _bounds; }

    /// Larger all round, which also rounds its corners; negative shrinks.
    Figure Grown(float margin) const;
    /// A line along its edge.
    Figure Outline(float width) const;
    Figure Moved(Vec2 offset) const;
    /// Anticlockwise about the origin.
    Figure Turned(float degrees) const;
    Figure Scaled(float factor) const;
    /// Together with its reflection in the y axis.
    Figure Mirrored() const;

    friend Figure operator|(const Figure& a, const Figure& b);
    friend Figure operator&(const Figure& a, const Figure& b);
    friend Figure operator-(const Figure& a, const Figure& b);

private:
    Rect _bounds;
    std::function<float(Vec2)> _distance;
};

/// The corners of a star with one point up, for a polygon or a slab.
std::vector<Vec2> StarOutline(float outerRadius, float innerRadius, int points = 5);
/// Points along a circle about the origin, anticlockwise from one angle to the other, both included.
std::vector<Vec2> ArcPoints(float radius, float from, float to, int segments);

}  // namespace Engine
