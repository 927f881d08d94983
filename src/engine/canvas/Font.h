#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// The game's one typeface, as distance fields in an atlas that fills as glyphs are first drawn.
/// Lengths are in ems. It is a cache of the font file and so outlives launches.
/// A field takes milliseconds to work out, so those of the printable characters are worked out ahead, on threads of
/// their own, and a text that first shows one of them costs the frame no more than a copy.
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
    /// A glyph's field and where it lies from the pen, before it has a place in the atlas.
    struct Field {
        glm::ivec2 texels{0};
        std::vector<std::uint8_t> depths;
        Rect rect;
    };
    /// A field worked out ahead; `ready` says when the worker is done with it.
    struct Ahead {
        std::atomic<bool> ready = false;
        Field field;
    };
    static constexpr char32_t FirstAhead = U' ' + 1, LastAhead = U'~';
    /// The order in which they are worked out: the likeliest in a text first.
    static const std::u32string_view AheadOrder;

    Font();
    ~Font();
    static Field Draw(Face& face, char32_t character);
    Glyph Place(const Field& field);

    std::unique_ptr<Face> _face;
    std::array<Ahead, LastAhead - FirstAhead + 1> _ahead;
    std::map<char32_t, float> _advances;
    std::map<char32_t, Glyph> _glyphs;
    std::vector<std::uint8_t> _atlas;
    glm::ivec2 _pen;
    int _rowHeight = 0;
    std::atomic<std::size_t> _nextAhead = 0;  ///< Into `AheadOrder`.
    std::vector<std::jthread> _workers;       ///< Last, so that they stop before what they fill goes.
};

}  // namespace Engine
