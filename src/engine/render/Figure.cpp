/*
 * Builds flat shapes as functions that give the signed distance to an edge, each paired with a
 * rectangle that bounds it. The changes and operators wrap the older functions in a new one, so
 * one sample runs down through the nested steps. The functions hold copies of what they need, and
 * so outlive the figures they came from.
 */
#include "engine/render/Figure.h"

namespace Engine {
namespace {

Rect BoundsOf(const std::vector<Vec2>& points) {
    Rect bounds{points.at(0), points.at(0)};
    for (const Vec2 point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return bounds;
}

// Squared, so that Polygon and Stroke take one root at the end. The floor of 1e-12 lets a and b
// coincide, which measures to a point.
float SquaredToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 along = b - a;
    const Vec2 off = p - a - along * Clamp01(glm::dot(p - a, along) / std::max(glm::dot(along, along), 1e-12f));
    return glm::dot(off, off);
}

Vec2 Turn(Vec2 p, Vec2 unit) { return {p.x * unit.x - p.y * unit.y, p.x * unit.y + p.y * unit.x}; }

}  // namespace

Figure Figure::Circle(Vec2 centre, float radius) {
    return {Rect{centre, centre}.Grown(radius), [=](Vec2 p) { return Length(p - centre) - radius; }};
}

Figure Figure::Oval(Vec2 centre, Vec2 radii) {
    return {Rect::Around(centre, radii * 2.0f), [=](Vec2 p) {
                // An estimate that is 0 on the edge: with radii {4, 2}, a point {6, 0} from the
                // centre has reach 1.5 and slope 0.375, which gives 2. At the centre the slope is
                // 0, so the smaller radius is used.
                const float reach = Length((p - centre) / radii);
                const float slope = Length((p - centre) / (radii * radii));
                return slope > 1e-6f ? reach * (reach - 1) / slope : -std::min(radii.x, radii.y);
            }};
}

Figure Figure::Box(Vec2 centre, Vec2 size, float rounding) {
    return {Rect::Around(centre, size), [=](Vec2 p) {
                // Measures to a box that is smaller by the rounding, then takes the rounding off.
                // The first term counts outside that box, the second inside.
                const Vec2 q = glm::abs(p - centre) - size / 2.0f + rounding;
                return Length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - rounding;
            }};
}

Figure Figure::Polygon(std::vector<Vec2> corners) {
    return {BoundsOf(corners), [corners](Vec2 p) {
                float nearest = 1e30f;
                bool inside = false;
                for (Vec2 a = corners.back(); const Vec2 b : corners) {
                    nearest = std::min(nearest, SquaredToSegment(p, a, b));
                    // Flips at each edge crossed to the right of p, so either winding works. Level
                    // edges fail the first test, which keeps the division from zero.
                    inside ^= (a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x);
                    a = b;
                }
                return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
            }};
}

Figure Figure::Stroke(std::vector<Vec2> points, float width) {
    return {BoundsOf(points).Grown(width / 2), [points, width](Vec2 p) {
                float nearest = 1e30f;
                // The first pass joins the front point to itself, so a single point gives a dot.
                for (Vec2 a = points.front(); const Vec2 b : points) {
                    nearest = std::min(nearest, SquaredToSegment(p, std::exchange(a, b), b));
                }
                return std::sqrt(nearest) - width / 2;
            }};
}

Figure Figure::Arc(Vec2 centre, float radius, float from, float to, float width) {
    const Vec2 toMiddle = OnCircle(-(from + to) / 2);
    const Vec2 tip = OnCircle(std::abs(to - from) / 2);
    return {Rect{centre, centre}.Grown(radius + width / 2), [=](Vec2 p) {
                // Turns the arc's middle onto the x axis and folds the lower half up, so that one
                // tip serves both ends: from 0 to 90, it lies at 45.
                p = Turn(p - centre, toMiddle);
                p.y = std::abs(p.y);
                const bool beyondTip = p.y * tip.x > p.x * tip.y;
                return (beyondTip ? Length(p - tip * radius) : std::abs(Length(p) - radius)) - width / 2;
            }};
}

Figure Figure::Grown(float margin) const {
    return {_bounds.Grown(margin), [inner = _distance, margin](Vec2 p) { return inner(p) - margin; }};
}

Figure Figure::Outline(float width) const {
    return {_bounds.Grown(width / 2), [inner = _distance, width](Vec2 p) { return std::abs(inner(p)) - width / 2; }};
}

Figure Figure::Moved(Vec2 offset) const {
    return {{_bounds.min + offset, _bounds.max + offset},
            [inner = _distance, offset](Vec2 p) { return inner(p - offset); }};
}

Figure Figure::Turned(float degrees) const {
    // Bounds the turned corners of the old box, which may be looser than the figure.
    std::vector<Vec2> corners{_bounds.At({0, 0}), _bounds.At({1, 0}), _bounds.At({0, 1}), _bounds.At({1, 1})};
    for (Vec2& corner : corners) corner = Turn(corner, OnCircle(degrees));
    return {BoundsOf(corners), [inner = _distance, back = OnCircle(-degrees)](Vec2 p) { return inner(Turn(p, back)); }};
}

Figure Figure::Scaled(float factor) const {
    // A sample shrinks by the factor and its distance grows by it: a circle of radius 1 about the
    // origin, scaled by 3, gives 3 at {6, 0}.
    return {{_bounds.min * factor, _bounds.max * factor},
            [inner = _distance, factor](Vec2 p) { return inner(p / factor) * factor; }};
}

Figure Figure::Mirrored() const {
    const Rect reflected{{-_bounds.max.x, _bounds.min.y}, {-_bounds.min.x, _bounds.max.y}};
    return *this | Figure{reflected, [inner = _distance](Vec2 p) { return inner({-p.x, p.y}); }};
}

Figure operator|(const Figure& a, const Figure& b) {
    return {{glm::min(a._bounds.min, b._bounds.min), glm::max(a._bounds.max, b._bounds.max)},
            [a, b](Vec2 p) { return std::min(a.Distance(p), b.Distance(p)); }};
}

Figure operator&(const Figure& a, const Figure& b) {
    return {{glm::max(a._bounds.min, b._bounds.min), glm::min(a._bounds.max, b._bounds.max)},
            [a, b](Vec2 p) { return std::max(a.Distance(p), b.Distance(p)); }};
}

// Negating b's distance swaps its inside and outside. Taking away cannot enlarge a, so its bounds
// still hold.
Figure operator-(const Figure& a, const Figure& b) {
    return {a._bounds, [a, b](Vec2 p) { return std::max(a.Distance(p), -b.Distance(p)); }};
}

std::vector<Vec2> StarOutline(float outerRadius, float innerRadius, int points) {
    std::vector<Vec2> corners;
    for (int i = 0; i < 2 * points; ++i) {
        corners.push_back(OnCircle(90 + 180.0f * float(i) / float(points)) * (i % 2 ? innerRadius : outerRadius));
    }
    return corners;
}

std::vector<Vec2> ArcPoints(float radius, float from, float to, int segments) {
    std::vector<Vec2> points;
    // Gives segments + 1 points; segments must be above 0, as it divides.
    for (int i = 0; i <= segments; ++i) points.push_back(OnCircle(Lerp(from, to, float(i) / float(segments))) * radius);
    return points;
}

}  // namespace Engine
