/*
 * Paints figures by their distance function, blending each over what the texture holds. `Shared`
 * keeps textures by name and puts off the painting until their texels are needed.
 */
#include "engine/render/Sketch.h"

#include <map>

#include "engine/core/Static.h"

namespace Engine {

TexturePtr Sketch::Shared(std::string_view name, int size, std::function<void(Sketch&)> paint) {
    static Static<std::map<std::string, TexturePtr, std::less<>>> textures;
    // The name alone decides: a later call with another size or `paint` gets the first texture.
    if (const auto known = textures->find(name); known != textures->end()) return known->second;
    const auto fill = [paint = std::move(paint)](Texture& texture) {
        Sketch sketch{texture};
        paint(sketch);
    };
    return (*textures)[std::string{name}] = std::make_shared<Texture>(Texture::Size{size}, fill);
}

Sketch& Sketch::Fill(const Figure& figure, Color color, float blur) { return Shade(figure, color, color, blur); }

Sketch& Sketch::Shade(const Figure& figure, Color top, Color bottom, float blur) {
    const Texture::Size size = _texture.GetSize();
    const Vec2 texel = 2.0f / Vec2{size};
    // At least 1.2 texels of fade keep the edge smooth without any blur.
    const float edge = std::max(blur, texel.x * 1.2f);
    const Rect bounds = figure.GetBounds();
    const glm::ivec2 first = glm::max(glm::ivec2{(bounds.min - edge + 1.0f) / texel}, 0);
    const glm::ivec2 last = glm::min(glm::ivec2{(bounds.max + edge + 1.0f) / texel}, size - 1);

    const auto texels = _texture.Edit(first.y, last.y);
    for (int y = first.y; y <= last.y; ++y) {
        const float height = (float(y) + 0.5f) * texel.y - 1;
        const Color color = Mix(bottom, top, Fraction(bounds.min.y, bounds.max.y, height));
        for (int x = first.x; x <= last.x; ++x) {
            const float distance = figure.Distance({(float(x) + 0.5f) * texel.x - 1, height});
            if (distance > edge / 2) {
                // With a distance of 0.5, an edge of 0.05 and texels of 0.01 it skips 31, besides
                // the loop's own step.
                x += std::max(int((distance - edge) / texel.x * 0.7f), 0);  // Nothing nearer than that can be inside.
                continue;
            }
            // Cover is full at half an edge inside the outline, half on it and none at half an
            // edge outside.
            const float cover = glm::smoothstep(0.0f, 1.0f, 0.5f - distance / edge) * color.a;
            Texel& under = texels[std::size_t(y * size.x + x)];
            // The opacity is already in `cover`, so the colour goes in as opaque; otherwise it
            // would count twice.
            under = Texel::From(Mix(under.ToColor(), color.WithAlpha(1), cover));
        }
    }
    return *this;
}

}  // namespace Engine
