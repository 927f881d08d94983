#pragma once

#include <string_view>

#include "engine/render/Figure.h"
#include "engine/render/Texture.h"

namespace Engine {

/// Paints figures into a texture, for icons, faces and decals. Both axes run from -1 to 1, y up.
class Sketch {
public:
    explicit Sketch(Texture& texture) : _texture(texture) {}

    /// The launch's one texture of that name, `size` texels square, painted when it is first drawn.
    static TexturePtr Shared(std::string_view name, int size, std::function<void(Sketch&)> paint);

    /// `blur` is the width over which the edge fades out.
    Sketch& Fill(const Figure& figure, Color color, float blur = 0);
    /// With a colour that runs from the figure's top to its bottom.
    Sketch& Shade(const Figure& figure, Color top, Color bottom, float blur = 0);

private:
    Texture& _texture;
};

}  // namespace Engine
