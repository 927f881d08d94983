#include "engine/canvas/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>

#include "engine/core/DataFiles.h"

namespace Engine {
namespace {

constexpr int TexelsPerEm = 56;
constexpr int Oversampling = 3;
constexpr float PixelsPerEm = TexelsPerEm * Oversampling;

/// For each pixel, the distance to the nearest one that is `inside` or not, by two sweeps that pass offsets on.
std::vector<float> DistancesTo(const std::vector<bool>& ink, bool inside, glm::ivec2 size) {
    std::vector<glm::ivec2> offsets(ink.size());
    for (std::size_t i = 0; i < ink.size(); ++i) offsets[i] = glm::ivec2{ink[i] == inside ? 0 : 9999};
    const auto squared = [](glm::ivec2 v) { return v.x * v.x + v.y * v.y; };
    const auto learn = [&](int x, int y, int dx, int dy) {
        if (x + dx < 0 || x + dx >= size.x || y + dy < 0 || y + dy >= size.y) return;
        const glm::ivec2 offered = offsets[std::size_t((y + dy) * size.x + x + dx)] + glm::ivec2{dx, dy};
        glm::ivec2& own = offsets[std::size_t(y * size.x + x)];
        if (squared(offered) < squared(own)) own = offered;
    };
    for (const int way : {1, -1}) {
        for (int y = way > 0 ? 0 : size.y - 1; y >= 0 && y < size.y; y += way) {
            for (int x = 0; x < size.x; ++x) {
                for (const glm::ivec2 step : {glm::ivec2{-1, 0}, {-1, -way}, {0, -way}, {1, -way}})
                    learn(x, y, step.x, step.y);
            }
            for (int x = size.x - 1; x >= 0; --x) learn(x, y, 1, 0);
        }
    }
    std::vector<float> distances;
    for (const glm::ivec2 offset : offsets)
        distances.push_back(std::max(std::sqrt(float(squared(offset))) - 0.5f, 0.0f));
    return distances;
}

}  // namespace

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    Face() {
        const auto path = FindDataFile("Quicksand-Bold.ttf");
        if (FT_Init_FreeType(&library) || FT_New_Face(library, path.c_str(), 0, &face)) {
            FT_Done_FreeType(library);
            throw std::runtime_error("The font can't be loaded: " + path.string());
        }
        FT_Set_Pixel_Sizes(face, 0, FT_UInt(PixelsPerEm));
    }
    Face(const Face&) = delete;
    ~Face() { FT_Done_FreeType(library); }
};

const std::u32string_view Font::AheadOrder =
    U"eotarinslhcdugmpyfbwkvxjzqCLGSTAPRBHEMIWONDYFKUVXJZQ0123456789!?+-:.,%'\"#$&()*/;<=>@[\\]^_`{|}~";

Font::Font() : _face(std::make_unique<Face>()), _atlas(AtlasSize * AtlasSize) {
    const unsigned workers = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
    for (unsigned i = 0; i < workers; ++i) {
        // Each worker has a face of its own: a face serves one thread at a time.
        _workers.emplace_back([this, face = std::make_shared<Face>()](const std::stop_token& stop) {
            for (std::size_t next; !stop.stop_requested() && (next = _nextAhead++) < AheadOrder.size();) {
                const char32_t character = AheadOrder[next];
                Ahead& ahead = _ahead[character - FirstAhead];
                ahead.field = Draw(*face, character);
                ahead.ready.store(true, std::memory_order_release);
            }
        });
    }
}

Font::~Font() = default;

Font& Font::Shared() {
    static Font font;
    return font;
}

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = _advances.try_emplace(character);
    if (isNew && FT_Load_Char(_face->face, character, FT_LOAD_NO_HINTING) == 0) {
        entry->second = float(_face->face->glyph->advance.x) / 64 / PixelsPerEm;
    }
    return entry->second;
}

const Font::Glyph& Font::GetGlyph(char32_t character) {
    const auto known = _glyphs.find(character);
    if (known != _glyphs.end()) return known->second;
    const bool isAhead = character >= FirstAhead && character <= LastAhead;
    Ahead* ahead = isAhead ? &_ahead[character - FirstAhead] : nullptr;
    // One the worker has not reached yet is worked out here; the worker's copy then goes unused.
    const Field field =
        ahead && ahead->ready.load(std::memory_order_acquire) ? std::move(ahead->field) : Draw(*_face, character);
    return _glyphs[character] = Place(field);
}

Font::Field Font::Draw(Face& face, char32_t character) {
    if (FT_Load_Char(face.face, character, FT_LOAD_NO_HINTING | FT_LOAD_RENDER)) return {};
    const FT_GlyphSlot slot = face.face->glyph;
    const glm::ivec2 inked{slot->bitmap.width, slot->bitmap.rows};
    if (inked.x == 0) return {};
    const int margin = int(Reach * PixelsPerEm);
    const glm::ivec2 texels = (inked + 2 * margin) / Oversampling + 1;
    const glm::ivec2 size = texels * Oversampling;

    std::vector<bool> ink(std::size_t(size.x * size.y));
    for (int y = 0; y < inked.y; ++y) {
        const unsigned char* row = slot->bitmap.buffer + (inked.y - 1 - y) * slot->bitmap.pitch;
        for (int x = 0; x < inked.x; ++x) ink[std::size_t((y + margin) * size.x + x + margin)] = row[x] > 127;
    }
    const auto toInk = DistancesTo(ink, true, size);
    const auto toPaper = DistancesTo(ink, false, size);
    Field field{texels, std::vector<std::uint8_t>(std::size_t(texels.x * texels.y)), {}};
    for (int y = 0; y < texels.y; ++y) {
        for (int x = 0; x < texels.x; ++x) {
            float depth = 0;
            for (int sample = 0; sample < Oversampling * Oversampling; ++sample) {
                const auto i = std::size_t((y * Oversampling + sample / Oversampling) * size.x + x * Oversampling +
                                           sample % Oversampling);
                depth += (toPaper[i] - toInk[i]) / (Oversampling * Oversampling);
            }
            field.depths[std::size_t(y * texels.x + x)] =
                std::uint8_t(Clamp01(0.5f + depth / PixelsPerEm / (2 * Reach)) * 255 + 0.5f);
        }
    }
    const Vec2 corner = Vec2{slot->bitmap_left - margin, slot->bitmap_top - inked.y - margin} / PixelsPerEm;
    field.rect = {corner, corner + Vec2{size} / PixelsPerEm};
    return field;
}

Font::Glyph Font::Place(const Field& field) {
    const glm::ivec2 texels = field.texels;
    if (texels.x == 0) return {};
    if (_pen.x + texels.x > AtlasSize) _pen = {0, _pen.y + std::exchange(_rowHeight, 0)};
    if (_pen.y + texels.y > AtlasSize) return {};
    for (int y = 0; y < texels.y; ++y) {
        std::copy_n(&field.depths[std::size_t(y * texels.x)], texels.x,
                    &_atlas[std::size_t((_pen.y + y) * AtlasSize + _pen.x)]);
    }
    const Glyph glyph{field.rect, {Vec2{_pen} / float(AtlasSize), Vec2{_pen + texels} / float(AtlasSize)}};
    _pen.x += texels.x;
    _rowHeight = std::max(_rowHeight, texels.y);
    return glyph;
}

}  // namespace Engine
