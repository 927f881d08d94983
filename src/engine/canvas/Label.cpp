#include "engine/canvas/Label.h"

#include <bit>

#include "engine/canvas/Font.h"

namespace Engine {
namespace {

constexpr float LineSpacing = 1.2f;
/// The typeface's bold is slight beside ink outlines, so every letter is drawn a little fatter.
constexpr float ExtraWeight = 0.016f;
constexpr float Tracking = 0.015f;

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const int lead = std::countl_one(byte);
        if (lead == 1 && !characters.empty()) {
            characters.back() = (characters.back() << 6 | (byte & 0x3F)) & 0x1FFFFF;
        } else {
            characters.push_back(byte & (0x7F >> lead));
        }
    }
    return characters;
}

float WidthOf(std::u32string_view characters) {
    float width = 0;
    for (const char32_t character : characters) width += Font::Shared().Advance(character) + Tracking;
    return width;
}

}  // namespace

const std::vector<Label::TextLine>& Label::Lines() const {
    const float room = wraps ? GetRect().Size().x / size : 0;
    if (!_lines.empty() && text == _linesText && room == _linesRoom) return _lines;
    _linesText = text;
    _linesRoom = room;
    _lines.assign(1, {});
    for (const char32_t character : Decode(text)) {
        if (character == '\n') {
            _lines.emplace_back();
            continue;
        }
        std::u32string& line = _lines.back().characters;
        line += character;
        const std::size_t space = line.rfind(' ');
        if (!wraps || space == line.npos || WidthOf(line) <= room) continue;
        std::u32string rest = line.substr(space + 1);
        line.resize(space);
        _lines.push_back({std::move(rest)});
    }
    for (TextLine& line : _lines) line.width = WidthOf(line.characters);
    return _lines;
}

void Label::Draw(QuadList& quads) const {
    // Whole passes, so that no letter's outline covers its neighbour.
    if (outlineWidth > 0 && drop > 0) DrawPass(quads, outline, outlineWidth, drop);
    if (outlineWidth > 0) DrawPass(quads, outline, outlineWidth, 0);
    DrawPass(quads, color, 0, 0);
}

void Label::DrawPass(QuadList& quads, Color ink, float growth, float sink) const {
    const Rect rect = GetRect().LocalRect();
    const auto& lines = Lines();
    const float widest = std::ranges::max_element(lines, {}, &TextLine::width)->width;
    const float em = rect.Size().x > 0 && widest * size > rect.Size().x ? rect.Size().x / widest : size;
    const float height = (Font::CapHeight + LineSpacing * float(lines.size() - 1)) * em;
    const float side = float(align) / 2;

    Vec2 pen{0, (fromTop ? rect.max.y : rect.Centre().y + height / 2) - (Font::CapHeight + sink) * em};
    for (const TextLine& line : lines) {
        pen.x = rect.At({side, 0}).x - line.width * em * side;
        for (const char32_t character : line.characters) {
            const Font::Glyph& glyph = Font::Shared().GetGlyph(character);
            quads.Add({.kind = Quad::Kind::Glyph,
                       .rect = {pen + glyph.rect.min * em, pen + glyph.rect.max * em},
                       .uv = glyph.uv,
                       .color = ink,
                       .outlineWidth = (growth + ExtraWeight) / (2 * Font::Reach)});
            pen.x += (Font::Shared().Advance(character) + Tracking) * em;
        }
        pen.y -= LineSpacing * em;
    }
}

}  // namespace Engine
