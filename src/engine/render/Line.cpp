/*
 * Draws a cord as one capsule for each pair of neighbouring points; fewer than two points draw
 * nothing.
 */
#include "engine/render/Line.h"

#include "engine/render/Shapes.h"

namespace Engine {

Line::Line(LineSetup setup) : ComponentWith(std::move(setup)), _segment(Shapes::Capsule{}) {}

void Line::Draw(DrawList& list) const {
    Shape segment = _segment;
    segment.radius = width / 2;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec3 from = local ? Object().ToWorld(points[i - 1]) : points[i - 1];
        const Vec3 to = local ? Object().ToWorld(points[i]) : points[i];
        // The length goes into the extent and not into the placement, which therefore only turns
        // and moves the capsule.
        segment.extent = {0, Distance(from, to) / 2, 0};
        Mat4 placement = glm::mat4_cast(TurnFromTo(Axis::Up, to - from));
        placement[3] = {(from + to) / 2.0f, 1};
        list.Add(segment, material, placement, Object().WorldOpacity());
    }
}

}  // namespace Engine
