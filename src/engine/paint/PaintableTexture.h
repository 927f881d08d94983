#pragma once

#include <memory>
#include <optional>

#include "engine/paint/Brush.h"
#include "engine/paint/SurfaceMap.h"
#include "engine/render/Model.h"

namespace Engine {

struct PaintableSetup {
    Texture::Size size{256, 256};
    TexturePtr base;  ///< What it starts as, and goes back to when cleared; else `clear` everywhere.
    Color clear{0, 0, 0, 0};
    TexturePtr mask;   ///< Paint lands only where the mask is opaque; everywhere when there is none.
    Ref<Model> model;  ///< The model that shows it through a picture pattern; else the one on its object.
    /// The model is curved under a picture cast on one of its sides, as a ball or a pumpkin: brushes then meet its
    /// own surface, and not the flat face in front of it.
    bool curved = false;
};

/// A texture on a model that brushes paint on. Paint lands only while it is enabled. Its picture is `GetTexture()`,
/// which the model's material shows; the renderer uploads the rows that painting changed.
class PaintableTexture final : public ComponentWith<PaintableSetup> {
public:
    explicit PaintableTexture(PaintableSetup setup = {});

    const TexturePtr& GetTexture() const { return _texture; }
    const TexturePtr& GetBase() const { return base; }
    const TexturePtr& GetMask() const { return mask; }
    Texture::Size GetSize() const { return size; }

    void SetBase(TexturePtr picture) { base = std::move(picture); }
    void SetMask(TexturePtr picture) { mask = std::move(picture); }
    /// Back to the base picture.
    void Clear();
    /// Every texel from another picture, scaled to fit, and multiplied by `tint`.
    void Replace(const Texture& picture, Color tint = {});

    /// One round dab, centred on a texel position.
    void Dab(Vec2 texel, float radiusTexels, const Brush& brush);
    /// Dabs from one point to the next, close enough to leave no gap. `travel` carries the dash pattern from one
    /// stroke to the next; it counts texels along the line.
    void Stroke(Vec2 from, Vec2 to, float radiusTexels, const Brush& brush, float& travel);

    /// Where a world point lies over the surface, or where a world ray meets it. Distances are in world units.
    std::optional<SurfaceHit> Project(Vec3 worldPoint) const;
    std::optional<SurfaceHit> Cast(const Ray& worldRay) const;

    /// After every change of texels, with the rectangle that holds them.
    Event<const TexelRect&> Painted;

private:
    const SceneObject& Surface() const;
    const SurfaceMap& Map() const;
    float WorldScale() const;
    void Changed(TexelRect rect);

    TexturePtr _texture;
    mutable std::unique_ptr<SurfaceMap> _map;
};

/// Reads a picture at the texels of a texture of another size, each from the texel that lies over it.
class ScaledReader {
public:
    ScaledReader(const Texture& picture, Texture::Size size)
        : _texels(picture.Texels()), _own(picture.GetSize()), _size(size) {}
    /// With no picture, every texel is opaque white.
    ScaledReader(const TexturePtr& picture, Texture::Size size)
        : _texels(picture ? picture->Texels() : std::span<const Texel>{}),
          _own(picture ? picture->GetSize() : size),
          _size(size) {}

    Texel At(int x, int y) const {
        if (_texels.empty()) return {255, 255, 255, 255};
        if (_own == _size) return _texels[std::size_t(y * _own.x + x)];
        const int u = std::min(x * _own.x / _size.x, _own.x - 1), v = std::min(y * _own.y / _size.y, _own.y - 1);
        return _texels[std::size_t(v * _own.x + u)];
    }

private:
    std::span<const Texel> _texels;
    Texture::Size _own;
    Texture::Size _size;
};

}  // namespace Engine
