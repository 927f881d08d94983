#pragma once

#include <unordered_map>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Objects.h"

namespace Engine::Gl {

/// The GPU's copies of meshes and textures, each kept up to date and dropped when its source is gone.
class Device {
public:
    DrawStats stats;

    Device();
    /// Whether the pictures are drawn by the processor rather than a graphics card.
    bool IsSoftware() const { return _software; }

    void BeginPicture();
    /// Binds the mesh's vertex array, with its vertices in attributes 0 to 2.
    void Bind(const Mesh& mesh);
    /// To the active texture unit.
    void Bind(const Texture& texture);
    Surface& SurfaceOf(const Texture& target);

    /// Counts a draw, and hands the work sent so far to the GPU once it is enough to keep it busy.
    void Count(std::size_t triangles);

private:
    struct MeshCopy {
        VertexArray layout;
        Buffer vertices;
        Buffer indices;
        std::uint32_t version = 0;
    };

    template <class Copy>
    class Copies {
    public:
        /// The copy, and whether it is new.
        std::pair<Copy&, bool> Of(const Tracked& source) {
            Entry& entry = _entries[&source];
            const bool isNew = !entry.source;  // Also when a dead source had the same address.
            if (isNew) entry = {source, std::make_unique<Copy>()};
            return {*entry.copy, isNew};
        }
        void DropDead() {
            std::erase_if(_entries, [](const auto& entry) { return !entry.second.source; });
        }

    private:
        struct Entry {
            Ref<const Tracked> source;
            std::unique_ptr<Copy> copy;
        };
        std::unordered_map<const Tracked*, Entry> _entries;
    };

    bool _software = false;
    std::size_t _unsent = 0;
    Copies<MeshCopy> _meshes;
    Copies<TextureName> _textures;
    Copies<Surface> _surfaces;
};

}  // namespace Engine::Gl
