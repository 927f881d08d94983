#pragma once

#include <optional>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

/// Where a point or a ray meets a painted surface, in the surface's own picture.
struct SurfaceHit {
    Vec2 texel;               ///< In texels from the picture's bottom left.
    float distance = 0;       ///< From the surface, in the model's space; negative below a flat picture.
    float texelsPerUnit = 1;  ///< Of the model's space, near the hit.
};

/// How a model's shape carries its picture: cast flat on one side, as its pattern says, or wrapped by the mesh's own
/// coordinates. It answers in the model's space. A picture cast on a curved side is met on the mesh itself, where the
/// side faces the cast, and not on the flat face in front of it.
class SurfaceMap {
public:
    SurfaceMap(const Shape& shape, const Pattern& pattern, Vec2 pictureTexels, bool curved = false);

    /// The nearest point of the surface.
    std::optional<SurfaceHit> Project(Vec3 point) const;
    /// The first point where the ray meets the side that shows the picture.
    std::optional<SurfaceHit> Cast(const Ray& ray) const;

private:
    struct Corner {
        Vec3 position;
        Vec2 uv;
    };
    struct Triangle {
        Corner a, b, c;
        float texelsPerUnit;
    };

    std::optional<SurfaceHit> ProjectFlat(Vec3 point) const;
    /// Where a point of the model's space falls in a picture cast on one side, in 0..1 of the picture.
    Vec2 CastUv(Vec3 point) const;
    /// How far a mesh normal turns toward the side that a picture is cast on.
    float Facing(Vec3 normal) const;
    SurfaceHit OnTriangle(const Triangle& triangle, Vec3 point, float distance) const;

    Vec2 _texels;
    bool _flat = false;
    Pattern::Side _side = Pattern::Side::Wrapped;
    Vec2 _perUnit{1};  ///< Of the picture, per unit of the model's space.
    float _lift = 0;
    float _face = 0;  ///< How far out along the cast axis the picture's face stands.
    std::vector<Triangle> _triangles;
};

}  // namespace Engine
