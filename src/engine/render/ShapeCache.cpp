/*
 * Keeps built shapes in a map so that equal requests share meshes, and builds round meshes by
 * turning a profile about y.
 */
#include "engine/render/ShapeCache.h"

#include <map>

#include "engine/core/Static.h"

namespace Engine {
namespace {

constexpr std::size_t IdleShapesKept = 256;

Static<std::map<std::string, Shape>> shapes;

}  // namespace

Shape SharedShape(std::string_view kind, std::span<const float> numbers, const std::function<void(Mesh&, int)>& fill) {
    std::string key{kind};
    // The raw bytes of the numbers join the key, so only bit-equal numbers match.
    key.append(reinterpret_cast<const char*>(numbers.data()), numbers.size_bytes());
    if (const auto known = shapes->find(key); known != shapes->end()) return known->second;

    // A count of 1 means that the map alone still holds the mesh.
    const auto idle = [](const auto& entry) { return entry.second.meshes[0].use_count() == 1; };
    // Idle shapes are dropped together, and only once more than 256 have gathered; those in use
    // stay.
    if (std::size_t(std::ranges::count_if(*shapes, idle)) > IdleShapesKept) std::erase_if(*shapes, idle);
    return (*shapes)[key] = Shape::Build(fill);
}

void AddTurned(Mesh& mesh, std::span<const ProfilePoint> profile, int segments) {
    for (std::size_t row = 0; row < profile.size(); ++row) {
        const auto [position, normal] = profile[row];
        for (int i = 0; i <= segments; ++i) {
            // The last column wraps to angle 0, so it meets the first exactly while its u reaches
            // 1.
            const Vec2 around = OnCircle(360.0f * float(i % segments) / float(segments) + 90);
            mesh.vertices.push_back({{around.x * position.x, position.y, around.y * position.x},
                                     {around.x * normal.x, normal.y, around.y * normal.x},
                                     {float(i) / float(segments), float(row) / float(profile.size() - 1)}});
        }
    }
    mesh.JoinGrid(int(profile.size()), segments + 1);
}

}  // namespace Engine
