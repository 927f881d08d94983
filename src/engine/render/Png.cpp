/*
 * Writes a texture as a PNG with four channels, flipped because a texture's rows run bottom up and
 * a PNG's top down.
 */
#include <stb/stb_image_write.h>

#include <stdexcept>

#include "engine/render/Renderer.h"

namespace Engine {

void SavePng(const Texture& picture, const std::filesystem::path& file) {
    const Texture::Size size = picture.GetSize();
    stbi_flip_vertically_on_write(1);
    if (!stbi_write_png(file.c_str(), size.x, size.y, 4, picture.Texels().data(), size.x * 4)) {
        throw std::runtime_error("The picture can't be written to " + file.string());
    }
}

}  // namespace Engine
