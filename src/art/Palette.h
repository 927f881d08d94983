#pragma once

#include "engine/core/Color.h"

/// The fairground's paints. There is no black and no grey: darken toward ink and lighten toward white.
namespace Palette {

using Engine::Color;

inline constexpr Color Ink = Color::Hex(0x2B2140);
inline constexpr Color Cream = Color::Hex(0xFFF4DC);
inline constexpr Color Sun = Color::Hex(0xFFC933);
inline constexpr Color Coral = Color::Hex(0xFF6B5E);
inline constexpr Color Sky = Color::Hex(0x7CCBFF);
inline constexpr Color Blue = Color::Hex(0x2F6FED);
inline constexpr Color Mint = Color::Hex(0x5FD6A4);
inline constexpr Color Plum = Color::Hex(0x7B3F8C);
inline constexpr Color Wood = Color::Hex(0xD9A066);
inline constexpr Color Grass = Color::Hex(0x8CCB5E);
inline constexpr Color Brass = Color::Hex(0xF5B52E);

inline constexpr Color White{};
inline constexpr Color Skin = Color::Hex(0xFBD9B0);
/// For the rules that name these colours.
inline constexpr Color Red = Color::Hex(0xF2352F);
inline constexpr Color Green = Color::Hex(0x2FCB55);

/// For a row of things that should each differ from the next.
inline constexpr Color Festive[] = {Coral, Sun, Mint, Blue, Cream};

constexpr Color Darker(Color color, float amount = 0.2f) { return Mix(color, Ink.WithAlpha(color.a), amount); }
constexpr Color Lighter(Color color, float amount = 0.3f) { return Mix(color, White.WithAlpha(color.a), amount); }

}  // namespace Palette
