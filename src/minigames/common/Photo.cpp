/*
 * Renders a camera's view once into a texture and reads it back, or paints a simple landscape when
 * there is no renderer.
 */
#include "minigames/common/Photo.h"

#include "art/Palette.h"
#include "engine/render/Renderer.h"

namespace {

/// A print with nobody in it: sky over a lawn, and a sun.
TexturePtr MadeUpPhoto(Texture::Size size) {
    return std::make_shared<Texture>(size, [](Texture& photo) {
        const Texture::Size size = photo.GetSize();
        const auto texels = photo.Edit();
        const Vec2 sun{0.7f, 0.75f};
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                // The texel's centre as a share of the picture: in a row of 256, texel 0 lies at
                // 0.5 / 256, about 0.002.
                const Vec2 at{(float(x) + 0.5f) / float(size.x), (float(y) + 0.5f) / float(size.y)};
                Color color = at.y < 0.35f ? Palette::Grass : Mix(Palette::Cream, Palette::Sky, at.y);
                if (glm::distance(at, sun) < 0.12f) color = Palette::Sun;
                texels[std::size_t(y * size.x + x)] = Texel::From(color);
            }
        }
    });
}

}  // namespace

TexturePtr TakePhoto(Camera& camera, LayerMask mask, Texture::Size size) {
    if (!camera.target) camera.target = Texture::Target(size);
    // Read from the target, because one that the camera already had may differ from `size`.
    const Texture::Size shot = camera.target->GetSize();
    Renderer* renderer = Renderer::Current();
    if (!renderer) return MadeUpPhoto(shot);
    const LayerMask kept = camera.mask;
    camera.mask = mask;
    camera.RenderNow();
    camera.mask = kept;
    return renderer->ReadBack(*camera.target);
}
