/*
 * Makes and paints texels on first use, and gathers edited rows into one range until they are
 * taken.
 */
#include "engine/render/Texture.h"

#include <utility>

namespace Engine {

TexturePtr Texture::Target(Size size) {
    auto texture = std::make_shared<Texture>(size);
    texture->_isTarget = true;
    return texture;
}

std::span<const Texel> Texture::Texels() const {
    _texels.resize(std::size_t(_size.x * _size.y));
    // `_paint` is emptied before it runs, because painting calls `Edit` and so comes back here.
    if (const auto paint = std::exchange(_paint, {})) paint(const_cast<Texture&>(*this));
    return _texels;
}

std::span<Texel> Texture::Edit(int firstRow, int lastRow) {
    Texels();
    const bool any = _editedRows.x <= _editedRows.y;
    // Edits of rows 2 to 4 and 8 to 9 become 2 to 9.
    _editedRows = {std::max(any ? std::min(_editedRows.x, firstRow) : firstRow, 0),
                   std::min(any ? std::max(_editedRows.y, lastRow) : lastRow, _size.y - 1)};
    return _texels;
}

glm::ivec2 Texture::TakeEditedRows() const { return std::exchange(_editedRows, {1, 0}); }

}  // namespace Engine
