#include "engine/core/Printable.h"

#include <fmt/core.h>

namespace Engine {
namespace {

/// The length of the UTF-8 sequence at the start of `text` when it is one whole, shortest-form sequence of a
/// character that shows as itself; 0 otherwise.
std::size_t ShownCharacter(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0u) != 0x80u) return 0;
        code = (code << 6) | (byte(i) & 0x3Fu);
    }
    const char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < shortest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    // Controls, line and paragraph separators, and the marks that turn the order of the text around.
    const bool hidden = code <= 0x9F || code == 0x2028 || code == 0x2029 || (code >= 0x200E && code <= 0x200F) ||
                        (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069) || code == 0xFEFF;
    return hidden ? 0 : length;
}

}  // namespace

std::string Printable(std::string_view text, std::size_t maxBytes) {
    std::string shown;
    shown.reserve(std::min(text.size(), maxBytes) + 8);
    std::size_t at = 0;
    while (at < text.size() && at < maxBytes) {
        const char c = text[at];
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            if (c == '\\') shown += '\\';
            shown += c;
            ++at;
        } else if (c == '\n' || c == '\t' || c == '\r') {
            shown += c == '\n' ? "\\n" : c == '\t' ? "\\t" : "\\r";
            ++at;
        } else if (const std::size_t length = byte >= 0x80 ? ShownCharacter(text.substr(at)) : 0) {
            shown.append(text.substr(at, length));
            at += length;
        } else {
            shown += fmt::format("\\x{:02x}", byte);
            ++at;
        }
    }
    if (at < text.size()) shown += "...";
    return shown;
}

}  // namespace Engine
