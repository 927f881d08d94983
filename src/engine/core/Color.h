/*
 * Holds colours in two forms: floats for arithmetic and bytes for storage. Conversion to bytes
 * clamps and rounds, so values outside 0 to 1 survive only in the float form.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace Engine {

/// Red, green, blue and opacity from 0 to 1, as the screen shows them.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Takes 0xRRGGBB and leaves the opacity at 1: 0xFF8000 gives 1, 128/255 and 0.
    static constexpr Color Hex(std::uint32_t rgb) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Faded(float factor) const { return {r, g, b, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

// Does not clamp `t`, so values outside 0 to 1 go past the two ends.
constexpr Color Mix(Color from, Color to, float t) {
    const auto mix = [t](float a, float b) { return a + (b - a) * t; };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

/// A colour as textures and vertices store it.
struct Texel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static constexpr Texel From(Color color) {
        // The cast cuts off the fraction, so adding a half rounds to nearest: 0.5 becomes 127.5,
        // then 128.
        const auto byte = [](float v) { return std::uint8_t(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }

    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Texel&) const = default;
};

}  // namespace Engine
