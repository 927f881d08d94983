// The shapes that are given by a list of points.

#include <numeric>

#include "engine/render/ShapeCache.h"
#include "engine/render/Shapes.h"

namespace Engine::Shapes {
namespace {

// In degrees between the normals of two edges: an octagon's 45 is smoothed over, a square's 90
// stays sharp.
constexpr float SharpCorner = 50;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
// Turns the step a quarter clockwise, which points out of an anticlockwise outline and, for a
// lathe profile that runs upwards, away from the axis.
Vec2 Outward(Vec2 from, Vec2 to) { return Normalized(Vec2{to.y - from.y, from.x - to.x}); }

template <int N>
std::vector<float> Numbers(const std::vector<glm::vec<N, float>>& points, std::vector<float> numbers) {
    for (const auto& point : points) numbers.insert(numbers.end(), &point.x, &point.x + N);
    return numbers;
}

// Runs a cubic between each two points, with end directions taken from the neighbours, so that the
// pieces meet without a kink. A point given twice keeps its corner, as its neighbour is then
// itself. Three distinct points at 4 steps give 9.
std::vector<Vec2> Smoothed(const std::vector<Vec2>& points, int steps) {
    std::vector<Vec2> curve;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 a = points[i];
        const Vec2 b = points[i + 1];
        // At the axis the profile leaves level, so that the pole is round.
        const Vec2 before = i > 0 ? points[i - 1] : a.x == 0 ? Vec2{-b.x, b.y} : a;
        const Vec2 after = i + 2 < points.size() ? points[i + 2] : b.x == 0 ? Vec2{-a.x, a.y} : b;
        const Vec2 leave = Normalized(b - before) * Distance(a, b);
        const Vec2 arrive = Normalized(after - a) * Distance(a, b);
        for (int step = 0; step < steps && a != b; ++step) {
            const float t = float(step) / float(steps);
            curve.push_back(a + (b - a) * (t * t * (3 - 2 * t)) + t * (1 - t) * (leave * (1 - t) - arrive * t));
        }
    }
    curve.push_back(points.back());
    return curve;
}

/// The points with their normals; a sharp corner is given twice, once for each side.
std::vector<ProfilePoint> WithNormals(std::vector<Vec2> points, bool closed) {
    // A repeated point would make an edge without a direction, and so without a normal.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    std::vector<ProfilePoint> profile;
    const std::size_t count = points.size();
    for (std::size_t i = 0; i < count; ++i) {
        Vec2 in = Outward(points[(i + count - 1) % count], points[i]);
        Vec2 out = Outward(points[i], points[(i + 1) % count]);
        if (!closed && i == 0) in = out;
        if (!closed && i + 1 == count) out = in;
        if (AngleBetween(in, out) > SharpCorner) {
            profile.insert(profile.end(), {{points[i], in}, {points[i], out}});
        } else {
            // Where a shallow cap meets the axis, the normal goes straight up or down, so that its
            // copies about the axis agree. A steeper cone keeps its slant.
            const bool pole = !closed && points[i].x == 0 && std::abs(in.y) > 0.8f;
            profile.push_back({points[i], pole ? Vec2{0, std::copysign(1.0f, in.y)} : Normalized(in + out)});
        }
    }
    return profile;
}

/// Fills an anticlockwise outline by cutting off one ear after another.
void AddLid(Mesh& mesh, const std::vector<Vec2>& outline, float z) {
    const auto first = std::uint32_t(mesh.vertices.size());
    // The lid faces the side of z's sign; AddTriangle then winds the triangles to match, so both
    // lids take the same outline.
    for (const Vec2 point : outline) mesh.vertices.push_back({{point, z}, {0, 0, std::copysign(1.0f, z)}, point});
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    for (std::size_t i = 0, misses = 0; left.size() >= 3; i = (i + 1) % left.size()) {
        const std::uint32_t ear[] = {left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
        const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
        const auto inside = [&](std::uint32_t other) {
            const Vec2 p = outline[other];
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        const bool isEar = Cross(b - a, c - b) > 0 && std::ranges::none_of(left, inside);
        // After a full round without an ear it cuts one anyway, so the loop ends.
        if (!isEar && ++misses <= left.size()) continue;  // An outline that crosses itself may have no ear.
        mesh.AddTriangle(first + ear[0], first + ear[1], first + ear[2]);
        left.erase(left.begin() + std::ptrdiff_t(i));
        misses = 0;
    }
}

void FillSlab(Mesh& mesh, std::vector<Vec2> outline, float thickness, float bevel) {
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    const std::size_t count = outline.size();
    // Twice the signed area, negative when clockwise. The normals and the ear test both need an
    // anticlockwise outline.
    float area = 0;
    for (std::size_t i = 0; i < count; ++i) area += Cross(outline[i], outline[(i + 1) % count]);
    if (area < 0) std::ranges::reverse(outline);

    std::vector<Vec2> inner;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 in = Outward(outline[(i + count - 1) % count], outline[i]);
        const Vec2 out = Outward(outline[i], outline[(i + 1) % count]);
        // Moves both edges in by the bevel: at a square corner with 0.1, by 0.1 along each axis.
        // The floor of 0.3 limits the move at sharp corners.
        inner.push_back(outline[i] - (in + out) * (bevel / std::max(1 + glm::dot(in, out), 0.3f)));
    }
    auto rim = WithNormals(outline, true);
    // JoinGrid does not wrap round, so the first column is repeated at the end.
    rim.push_back(rim.front());
    for (const auto& [side, onLid] : {std::pair{-1.0f, true}, {-1.0f, false}, {1.0f, false}, {1.0f, true}}) {
        if (onLid && bevel <= 0) continue;
        for (const auto& [point, normal] : rim) {
            // Looked up by position, since sharp corners stand twice in the rim and shift its
            // indices.
            const Vec2 inset = inner[std::size_t(std::ranges::find(outline, point) - outline.begin())];
            mesh.vertices.push_back(onLid ? Vertex{{inset, side * thickness / 2}, {0, 0, side}, inset}
                                          : Vertex{{point, side * (thickness / 2 - bevel)}, {normal, 0}, point});
        }
    }
    // Must come before the lids, as it joins the vertices that were added last.
    mesh.JoinGrid(bevel > 0 ? 4 : 2, int(rim.size()));
    AddLid(mesh, inner, -thickness / 2);
    AddLid(mesh, inner, thickness / 2);
}

// Puts the vertices on the path itself and spreads only their normals around it; the radius is no
// part of the mesh. The path needs at least two points.
void FillTube(Mesh& mesh, const std::vector<Vec3>& path, int sides) {
    Quat frame = Facing(path[1] - path[0]);
    int rows = 0;
    const auto addRow = [&](std::size_t i, float tilt) {
        for (int side = 0; side <= sides; ++side) {
            const Vec3 normal{OnCircle(360.0f * float(side) / float(sides)) * OnCircle(tilt).x, OnCircle(tilt).y};
            mesh.vertices.push_back(
                {path[i], frame * normal, {float(side) / float(sides), float(i) / float(path.size() - 1)}});
        }
        ++rows;
    };
    for (const float tilt : {-90.0f, -45.0f}) addRow(0, tilt);
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 along = path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1];
        // Turns the previous frame by just the change of direction, so that the sides do not twist
        // along the path; the end cap uses the last frame.
        frame = TurnFromTo(frame * Axis::Forward, along) * frame;
        addRow(i, 0);
    }
    for (const float tilt : {45.0f, 90.0f}) addRow(path.size() - 1, tilt);
    mesh.JoinGrid(rows, sides + 1);
}

}  // namespace

Lathe::operator Shape() const {
    return SharedShape("lathe", Numbers(profile, {float(smooth)}), [this](Mesh& mesh, int detail) {
        AddTurned(mesh, WithNormals(smooth ? Smoothed(profile, QuarterSteps[detail]) : profile, false),
                  RoundSegments[detail]);
    });
}

Slab::operator Shape() const {
    return SharedShape("slab", Numbers(outline, {thickness, bevel}), [this](Mesh& mesh, int detail) {
        // Coarse details lose the bevel; elsewhere half the thickness caps it, so that the two
        // edges of the side cannot cross.
        FillSlab(mesh, outline, thickness, RoundSegments[detail] > 8 ? std::min(bevel, thickness / 2) : 0);
    });
}

Tube::operator Shape() const {
    Shape shape = SharedShape("tube", Numbers(path, {}),
                              [this](Mesh& mesh, int detail) { FillTube(mesh, path, TubeSides[detail]); });
    // Set on the result and left out of the numbers, as the mesh is the same for every radius.
    shape.radius = radius;
    return shape;
}

}  // namespace Engine::Shapes
