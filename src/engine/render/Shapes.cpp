/*
 * Builds one mesh set per kind of shape at unit size and fits it to the asked size through
 * `extent` and `radius`. Rounded kinds keep a core in `position` and their roundness in `normal`,
 * which `radius` scales when drawn. The conversions go through `Sized`, which takes the shared
 * meshes and sets the size on its own copy. A fill may therefore depend on nothing but the detail.
 */
#include "engine/render/Shapes.h"

#include "engine/render/ShapeCache.h"

namespace Engine::Shapes {
namespace {

using Profile = std::vector<ProfilePoint>;

/// A point of the unit circle with exact zeros, so that the poles of a mesh close.
Vec2 Around(float degrees) { return glm::round(OnCircle(degrees) * 1e6f) / 1e6f; }

/// Adds normals that sweep between two angles about one point of the core.
void AddArc(Profile& profile, Vec2 core, float from, float to, int steps) {
    // Both ends are included: -90 to 0 in 2 steps gives normals at -90, -45 and 0 degrees.
    for (int i = 0; i <= steps; ++i) profile.push_back({core, Around(Lerp(from, to, float(i) / float(steps)))});
}

void FillBall(Mesh& mesh, int detail) {
    Profile profile;
    // Half as many steps from pole to pole as around keep the angles equal: 32 around and 16 up
    // are both 11.25 degrees apart.
    AddArc(profile, {0, 0}, -90, 90, RoundSegments[detail] / 2);
    AddTurned(mesh, profile, RoundSegments[detail]);
}

void FillCapsule(Mesh& mesh, int detail) {
    constexpr int Segments[] = {20, 14, 10, 8, 6, 5, 4};
    Profile profile;
    // Adding 2 rounds the quarter to the nearest step: 14 segments give 4 steps, not 3. The
    // straight side is the gap between the two arcs.
    AddArc(profile, {0, -1}, -90, 0, (Segments[detail] + 2) / 4);
    AddArc(profile, {0, 1}, 0, 90, (Segments[detail] + 2) / 4);
    AddTurned(mesh, profile, Segments[detail]);
}

void FillCylinder(Mesh& mesh, int detail) {
    constexpr int Segments[] = {48, 32, 20, 14, 10, 8, 6};
    constexpr int Steps[] = {3, 2, 1, 1, 1, 1, 1};
    const int steps = Steps[detail];
    // The lid's centre at radius 0; the arc that follows starts at the rim with the same normal,
    // which makes the lid flat.
    Profile profile{{{0, -1}, {0, -1}}};
    AddArc(profile, {1, -1}, -90, 0, steps);
    AddArc(profile, {1, 1}, 0, 90, steps);
    profile.push_back({{0, 1}, {0, 1}});
    AddTurned(mesh, profile, Segments[detail]);
}

void FillRing(Mesh& mesh, int detail) {
    constexpr int Segments[] = {48, 32, 24, 16, 12, 8, 6};
    Profile profile;
    // Both ends round to the same normal, so the tube closes.
    AddArc(profile, {1, 0}, -180, 180, TubeSides[detail]);
    AddTurned(mesh, profile, Segments[detail]);
}

/// A ball whose eighths are pulled apart to the corners of a cube.
void FillRoundedBox(Mesh& mesh, int detail) {
    const int steps = QuarterSteps[detail];
    Profile sides;
    AddArc(sides, {0, -1}, -90, 0, steps);
    AddArc(sides, {0, 1}, 0, 90, steps);
    Profile around;
    const Vec2 corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (int i = 0; i < 4; ++i) AddArc(around, corners[i], 90.0f * float(i), 90.0f * float(i + 1), steps);
    // Repeats the first column to close the loop. At 4 steps there are 21 columns and 10 rows.
    around.push_back(around.front());

    for (const auto& [height, tilt] : sides) {
        for (const auto& [corner, out] : around) {
            mesh.vertices.push_back({{corner.x, height.y, corner.y}, {out.x * tilt.x, tilt.y, out.y * tilt.x}, {}});
        }
    }
    mesh.JoinGrid(int(sides.size()), int(around.size()));
    // The columns of one corner number `steps + 1`, and in the first and last rows they coincide,
    // as the normals there point straight down or up. One column from each corner is then enough
    // for a lid: 0, 5, 10 and 15 at 4 steps.
    const auto quarter = std::uint32_t(steps + 1);
    for (const auto lid : {std::uint32_t{0}, std::uint32_t(mesh.vertices.size() - around.size())}) {
        mesh.AddTriangle(lid, lid + quarter, lid + 2 * quarter);
        mesh.AddTriangle(lid, lid + 2 * quarter, lid + 3 * quarter);
    }
}

void AddFace(Mesh& mesh, Vec3 centre, Vec3 normal, Vec3 right, Vec3 up) {
    for (const Vec2 uv : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        mesh.vertices.push_back({centre + right * (2 * uv.x - 1) + up * (2 * uv.y - 1), normal, uv});
    }
    mesh.JoinGrid(2, 2);
}

void FillSharpBox(Mesh& mesh, int) {
    for (const Vec3 normal : {Axis::Right, -Axis::Right, Axis::Forward, -Axis::Forward, Axis::Up, -Axis::Up}) {
        // `up` must not be parallel to the normal, or the cross product would be zero and the face
        // would have no width.
        const Vec3 up = normal.y == 0 ? Axis::Up : Axis::Forward;
        AddFace(mesh, normal, normal, glm::cross(normal, up), up);
    }
}

void FillSheet(Mesh& mesh, int) { AddFace(mesh, {}, Axis::Up, Axis::Right, Axis::Forward); }

void FillCone(Mesh& mesh, int detail) {
    const Vec2 slope = Normalized(Vec2{1, 1});
    // The rim is listed twice, with a downward and a sloping normal, so that its edge stays sharp.
    const Profile profile{
        {{0, 0}, {0, -1}}, {{1, 0}, {0, -1}}, {{1, 0}, slope}, {{0.3f, 0.7f}, slope}, {{0, 1}, slope}};
    AddTurned(mesh, profile, RoundSegments[detail]);
}

void FillDome(Mesh& mesh, int detail) {
    Profile profile{{{0, 0}, {0, -1}}, {{1, 0}, {0, -1}}};
    AddArc(profile, {}, 0, 90, RoundSegments[detail] / 4);
    // A dome is drawn with radius 0, so its arc must lie in the positions. The first two points
    // are the flat floor and stay.
    for (std::size_t i = 2; i < profile.size(); ++i) profile[i].position = profile[i].normal;
    AddTurned(mesh, profile, RoundSegments[detail]);
}

Shape Sized(std::string_view kind, void (*fill)(Mesh&, int), Vec3 extent, float radius) {
    Shape shape = SharedShape(kind, {}, fill);
    // A capsule shorter than its own width would get a negative core; at 0 it becomes a ball.
    // Height 0.6 with radius 0.5 gives 0.3 - 0.5, so 0.
    shape.extent = glm::max(extent, 0.0f);
    shape.radius = radius;
    return shape;
}

}  // namespace

Ball::operator Shape() const { return Sized("ball", FillBall, {}, radius); }
Capsule::operator Shape() const { return Sized("capsule", FillCapsule, {0, height / 2 - radius, 0}, radius); }
Ring::operator Shape() const { return Sized("ring", FillRing, {radius, 0, radius}, thickness); }
Cone::operator Shape() const { return Sized("cone", FillCone, {radius, height, radius}, 0); }
Dome::operator Shape() const { return Sized("dome", FillDome, Vec3{radius}, 0); }
Sheet::operator Shape() const { return Sized("sheet", FillSheet, {size.x / 2, 1, size.y / 2}, 0); }

Box::operator Shape() const {
    if (rounding <= 0) return Sized("block", FillSharpBox, size / 2.0f, 0);
    // Rounding can't exceed half the shortest side: a side of 0.06 cuts 0.05 to 0.03. The core
    // shrinks by the same amount, which keeps the outer size.
    const float edge = std::min({rounding, size.x / 2, size.y / 2, size.z / 2});
    Shape shape = Sized("box", FillRoundedBox, size / 2.0f - edge, edge);
    shape.facetedAtEdges = true;
    return shape;
}

Cylinder::operator Shape() const {
    // The upper limit is raised to the lower one for tiny cylinders, since `std::clamp` needs its
    // limits in order.
    const float edge = std::clamp(rounding, 1e-4f, std::max(std::min(radius, height / 2), 1e-4f));
    return Sized("cylinder", FillCylinder, Vec3{radius, height / 2, radius} - edge, edge);
}

}  // namespace Engine::Shapes
