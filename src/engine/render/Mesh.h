#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

/// Triangles. The renderer keeps its copy for as long as the mesh lives, and renews it after `Changed`.
class Mesh final : public Tracked {
public:
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    /// Adds a triangle that faces the way its vertices' normals point; one with no area is left out.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Joins the last `rows` times `columns` vertices, given row by row, into a sheet.
    void JoinGrid(int rows, int columns);
    /// Call after filling or moving the vertices.
    void Changed();

    const Bounds& GetBounds() const { return _bounds; }
    std::uint32_t Version() const { return _version; }

private:
    Bounds _bounds;
    std::uint32_t _version = 0;
};

/// What a model looks like: a mesh at seven levels of detail, fine first, each with about half the triangles of the one
/// before.
/// A vertex is drawn at `position * extent + normal * radius`, so that one mesh, and one draw call, serves every
/// rounded box, capsule and ball whatever its proportions.
struct Shape {
    static constexpr int DetailCount = 7;
    /// The levels that physics makes its hulls and meshes of, and navigation its surfaces.
    static constexpr int ColliderDetail = 2;
    static constexpr int NavigationDetail = 4;
    using Meshes = std::array<std::shared_ptr<const Mesh>, DetailCount>;

    Meshes meshes;
    Vec3 extent{1};
    float radius = 0;
    /// Its facets show only along its rounded edges, as on a box, so that its detail follows their radius.
    bool facetedAtEdges = false;

    /// One mesh at every distance.
    static Shape Of(const std::shared_ptr<const Mesh>& mesh) {
        Shape shape;
        shape.meshes.fill(mesh);
        return shape;
    }
    /// Builds each level of detail with `fill(mesh, detail)`.
    template <class Fill>
    static Shape Build(Fill&& fill) {
        Shape shape;
        for (int detail = 0; detail < DetailCount; ++detail) {
            const auto mesh = std::make_shared<Mesh>();
            fill(*mesh, detail);
            mesh->Changed();
            shape.meshes[std::size_t(detail)] = mesh;
        }
        return shape;
    }

    Vec3 Place(const Vertex& vertex) const { return vertex.position * extent + vertex.normal * radius; }
    Bounds GetBounds() const {
        const Bounds& core = meshes[0]->GetBounds();
        return {core.min * extent - radius, core.max * extent + radius};
    }
};

}  // namespace Engine
