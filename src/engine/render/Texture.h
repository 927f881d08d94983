#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

/// A picture, stored from the bottom row up with its colours multiplied by their opacity.
class Texture final : public Tracked {
public:
    using Size = glm::ivec2;

    /// `paint` fills it when its texels are first needed, so a run that draws nothing never pays for it.
    explicit Texture(Size size, std::function<void(Texture&)> paint = {}) : _size(size), _paint(std::move(paint)) {}

    /// One that a camera draws into. Its picture lives in the renderer, which can read it back.
    static std::shared_ptr<Texture> Target(Size size);

    Size GetSize() const { return _size; }
    bool IsTarget() const { return _isTarget; }

    std::span<const Texel> Texels() const;
    Texel At(int x, int y) const { return Texels()[std::size_t(y * _size.x + x)]; }
    /// The texels, for changing the rows from `firstRow` to `lastRow`.
    std::span<Texel> Edit(int firstRow, int lastRow);
    std::span<Texel> Edit() { return Edit(0, _size.y - 1); }

    /// For the renderer: the first and last row edited since it last asked. None when x > y.
    glm::ivec2 TakeEditedRows() const;

private:
    Size _size;
    bool _isTarget = false;
    mutable std::function<void(Texture&)> _paint;
    mutable std::vector<Texel> _texels;
    mutable glm::ivec2 _editedRows{1, 0};
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace Engine
