#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// The game's one typeface, as distance fields in an atlas that fills as glyphs are first drawn.
/// Lengths are in ems. It is a cache of the font file and so outlives launches.
class Font {
public:
    static constexpr int AtlasSize = 1024;
    /// How far from a glyph's edge the field reaches, each way.
    static constexpr float Reach = 0.22f;
    static constexpr float CapHeight = 0.7f;

    struct Glyph {
        Rect rect;  ///< From the pen, on the baseline.
        Rect uv;
    };

    /// Throws when the font file can't be found.
    static Font& Shared();

    float Advance(char32_t character);
    const Glyph& GetGlyph(char32_t character);

    const std::vector<std::uint8_t>& Atlas() const { return _atlas; }
    /// Grows with every glyph added.
    std::size_t Version() const { return _glyphs.size(); }
    /// The rows of the atlas that hold glyphs.
    int UsedRows() const { return _pen.y + _rowHeight; }

private:
    struct Face;

    Font();
    ~Font();
    Glyph Render(char32_t character);

    std::unique_ptr<Face> _face;
    std::map<char32_t, float> _advances;
    std::map<char32_t, Glyph> _glyphs;
    std::vector<std::uint8_t> _atlas;
    glm::ivec2 _pen;
    int _rowHeight = 0;
};

}  // namespace Engine
