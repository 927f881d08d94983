/*
 * Converts points and rays in a model's space to texel positions in its picture. The constructor
 * settles how: a picture cast on a side, with no triangles stored, is an endless plane that
 * ProjectFlat answers for, while a wrapped picture or a curved side gets a list of triangles that
 * Project and Cast search one by one. Both searches end in weights of a triangle's corners, which
 * OnTriangle turns into a texel.
 */
#include "engine/paint/SurfaceMap.h"

#include <limits>

namespace Engine {
namespace {

/// The point of a triangle nearest to `p`, as weights of its corners.
Vec3 NearestWeights(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
    // The dot products tell whether a corner, an edge or the inside lies nearest, and the inside
    // formula at the end holds only once the others are ruled out. With corners (0,0,0), (1,0,0),
    // (0,1,0) and p at (0.5,-1,0), vc is -1 and d1 and d3 are 0.5 and -0.5, so edge ab is nearest,
    // v is 0.5 and the weights are {0.5, 0.5, 0}.
    const Vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return {1, 0, 0};
    const Vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return {0, 1, 0};
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) {
        const float v = d1 / (d1 - d3);
        return {1 - v, v, 0};
    }
    const Vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return {0, 0, 1};
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) {
        const float w = d2 / (d2 - d6);
        return {1 - w, 0, w};
    }
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) {
        const float w = (d4 - d3) / ((d4 - d3) + (d5 - d6));
        return {0, 1 - w, w};
    }
    // Holds the reciprocal of the sum. That sum shrinks to zero with the triangle's area, so the
    // constructor must keep leaving out triangles with next to none.
    const float denominator = 1 / (va + vb + vc);
    const float v = vb * denominator, w = vc * denominator;
    return {1 - v - w, v, w};
}

}  // namespace

SurfaceMap::SurfaceMap(const Shape& shape, const Pattern& pattern, Vec2 pictureTexels, bool curved)
    : _texels(pictureTexels) {
    const Bounds bounds = shape.GetBounds();
    if (pattern.kind == Pattern::Kind::Picture) {
        // The side travels as a float, and rounding keeps a 2 that arrives as 1.9999 from becoming
        // 1.
        _side = Pattern::Side(int(pattern.numbers.w + 0.5f));
        _perUnit = {pattern.numbers.x, pattern.numbers.y};
        _lift = pattern.numbers.z;
    }
    _flat = _side != Pattern::Side::Wrapped;
    switch (_side) {
        case Pattern::Side::Front: _face = bounds.max.z; break;
        // Measured outward from the model's origin: with z from -0.5 to 0.5 the back face stands
        // at 0.5, and ProjectFlat gives a point at z -0.7 a distance of 0.2.
        case Pattern::Side::Back: _face = -bounds.min.z; break;
        case Pattern::Side::Top: _face = bounds.max.y; break;
        case Pattern::Side::Wrapped: break;
    }
    if (_flat && !curved) return;

    const Mesh& mesh = *shape.meshes[0];
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) {
            const Vertex& vertex = mesh.vertices[mesh.indices[i + k]];
            const Vec3 at = shape.Place(vertex);
            return Corner{at, _flat ? CastUv(at) : vertex.uv};
        };
        if (_flat) {
            // As the renderer shows it: only where the surface turns toward the side that the picture is cast on.
            const auto normal = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k]].normal; };
            if (Facing(normal(0) + normal(1) + normal(2)) <= 0.03f) continue;
        }
        Triangle triangle{corner(0), corner(1), corner(2), 0};
        const float area = glm::length(
            glm::cross(triangle.b.position - triangle.a.position, triangle.c.position - triangle.a.position));
        const Vec2 du = triangle.b.uv - triangle.a.uv, dv = triangle.c.uv - triangle.a.uv;
        const float uvArea = std::abs(du.x * dv.y - du.y * dv.x) * _texels.x * _texels.y;
        if (area < 1e-12f) continue;
        // Both areas are twice the triangle's own, so the factor cancels, and the root turns a
        // ratio of areas into one of lengths. Square legs of 1 unit that each span half of a 256
        // by 256 picture give 16384 over 1, or 128 texels per unit.
        triangle.texelsPerUnit = std::sqrt(uvArea / area);
        _triangles.push_back(triangle);
    }
}

Vec2 SurfaceMap::CastUv(Vec3 point) const {
    Vec2 cast;
    switch (_side) {
        case Pattern::Side::Front: cast = {-point.x, point.y}; break;
        case Pattern::Side::Back: cast = {point.x, point.y}; break;
        default: cast = {point.x, point.z}; break;
    }
    // On the front, with 2 pictures per unit and a lift of 0.1, the point (0.1, 0.2) becomes
    // (-0.1, 0.1) and then (0.3, 0.7).
    return (cast - Vec2{0, _lift}) * _perUnit + 0.5f;
}

float SurfaceMap::Facing(Vec3 normal) const {
    switch (_side) {
        case Pattern::Side::Front: return normal.z;
        case Pattern::Side::Back: return -normal.z;
        default: return normal.y;
    }
}

std::optional<SurfaceHit> SurfaceMap::ProjectFlat(Vec3 point) const {
    Vec2 cast;
    float out = 0;
    switch (_side) {
        case Pattern::Side::Front: cast = {-point.x, point.y}, out = point.z; break;
        case Pattern::Side::Back: cast = {point.x, point.y}, out = -point.z; break;
        default: cast = {point.x, point.z}, out = point.y; break;
    }
    // Has to match CastUv, or flat and curved sides would place the same picture differently.
    // Nothing is clamped: a point beside the picture still gives a hit, with a texel outside it.
    const Vec2 uv = (cast - Vec2{0, _lift}) * _perUnit + 0.5f;
    return SurfaceHit{uv * _texels, out - _face, _perUnit.x * _texels.x};
}

SurfaceHit SurfaceMap::OnTriangle(const Triangle& triangle, Vec3 weights, float distance) const {
    const Vec2 uv = triangle.a.uv * weights.x + triangle.b.uv * weights.y + triangle.c.uv * weights.z;
    return {uv * _texels, distance, triangle.texelsPerUnit};
}

std::optional<SurfaceHit> SurfaceMap::Project(Vec3 point) const {
    if (_flat && _triangles.empty()) return ProjectFlat(point);
    std::optional<SurfaceHit> best;
    float nearest = std::numeric_limits<float>::max();
    for (const Triangle& triangle : _triangles) {
        const Vec3 weights = NearestWeights(point, triangle.a.position, triangle.b.position, triangle.c.position);
        const Vec3 on =
            triangle.a.position * weights.x + triangle.b.position * weights.y + triangle.c.position * weights.z;
        const float distance = Distance(on, point);
        // On a tie, the triangle that comes first in the mesh is kept.
        if (distance < nearest) {
            nearest = distance;
            best = OnTriangle(triangle, weights, distance);
        }
    }
    return best;
}

std::optional<SurfaceHit> SurfaceMap::Cast(const Ray& ray) const {
    if (_flat && _triangles.empty()) {
        Vec3 normal = Axis::Up;
        Vec3 point{0, _face, 0};
        if (_side == Pattern::Side::Front) normal = Axis::Forward, point = {0, 0, _face};
        if (_side == Pattern::Side::Back) normal = -Axis::Forward, point = {0, 0, -_face};
        // Refuses a ray that runs along the face or reaches it from behind.
        if (glm::dot(ray.direction, normal) >= 0) return std::nullopt;
        const auto met = ray.MeetPlane(point, normal);
        if (!met) return std::nullopt;
        return ProjectFlat(*met);
    }
    // A cast picture is painted only from the side that it is cast on, as a flat one is.
    if (_flat && Facing(ray.direction) >= 0) return std::nullopt;
    std::optional<SurfaceHit> best;
    float nearest = std::numeric_limits<float>::max();
    for (const Triangle& triangle : _triangles) {
        // Both sides count: a wrapped picture shows wherever the mesh is seen, and a cast one where it faces the cast.
        const Vec3 e1 = triangle.b.position - triangle.a.position, e2 = triangle.c.position - triangle.a.position;
        const Vec3 p = glm::cross(ray.direction, e2);
        const float determinant = glm::dot(e1, p);
        // Near zero, the ray runs along the triangle's plane and the divisions below would blow
        // up. Its sign depends on which side is met, and dividing by it makes u and v come out
        // right for both.
        if (std::abs(determinant) < 1e-12f) continue;
        const Vec3 s = ray.origin - triangle.a.position;
        const float u = glm::dot(s, p) / determinant;
        if (u < 0 || u > 1) continue;
        const Vec3 q = glm::cross(s, e1);
        const float v = glm::dot(ray.direction, q) / determinant;
        if (v < 0 || u + v > 1) continue;
        const float t = glm::dot(e2, q) / determinant;
        // Drops what lies behind the ray's start or no nearer than the best so far, so the order
        // of the triangles doesn't decide which surface is in front.
        if (t < 0 || t >= nearest) continue;
        nearest = t;
        best = OnTriangle(triangle, {1 - u - v, u, v}, 0);
    }
    return best;
}

}  // namespace Engine
