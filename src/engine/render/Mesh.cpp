/*
 * Adds triangles that face the way their vertices' normals do, joins rows of vertices into
 * surfaces, and refreshes the bounds and version after a change.
 */
#include "engine/render/Mesh.h"

namespace Engine {

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Pushed out a little, as the corners of a mesh that is made to be inflated may share a position.
    const auto at = [this](std::uint32_t i) { return vertices[i].position + vertices[i].normal * 1e-3f; };
    const Vec3 facing = glm::cross(at(b) - at(a), at(c) - at(a));
    // Drops a triangle without area, as where a ring shrinks to a point.
    if (glm::dot(facing, facing) < 1e-17f) return;
    if (glm::dot(facing, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

// Takes the last rows * columns vertices, laid row by row; 2 rows of 5 give up to 8 triangles.
void Mesh::JoinGrid(int rows, int columns) {
    const auto first = std::uint32_t(vertices.size()) - std::uint32_t(rows * columns);
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const std::uint32_t corner = first + std::uint32_t(row * columns + column);
            const std::uint32_t above = corner + std::uint32_t(columns);
            AddTriangle(corner, corner + 1, above + 1);
            AddTriangle(corner, above + 1, above);
        }
    }
}

// Must follow a change to the vertices, or the bounds stay old.
void Mesh::Changed() {
    ++_version;
    _bounds = vertices.empty() ? Bounds{} : Bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) {
        _bounds = {glm::min(_bounds.min, vertex.position), glm::max(_bounds.max, vertex.position)};
    }
}

}  // namespace Engine
