/*
 * Draws each move's picture by layering flat shapes: an ink silhouette grown outward first, the
 * white shape over it, then ink details on top. The shape helpers only describe outlines; `Paint`
 * fills them, and since later fills cover earlier ones their order matters. `MarkOf` gives each
 * move its own texture name.
 */
#include "minigames/set3/rps/Marks.h"

#include "art/Palette.h"

namespace RockPaperScissors {
namespace {

using Palette::Ink;
using Palette::White;

constexpr float Outline = 0.1f;

/// A closed fist seen from the front: four knuckles over the palm, and the thumb folded across.
Figure Knuckles() {
    // The first knuckle sits 0.02 lower than the other three, which share a height.
    Figure knuckles = Figure::Circle({-0.36f, 0.3f}, 0.19f);
    for (const float x : {-0.12f, 0.12f, 0.36f}) knuckles = knuckles | Figure::Circle({x, 0.32f}, 0.19f);
    return knuckles;
}

Figure Fist() { return Knuckles() | Figure::Box({0, -0.12f}, {1.08f, 0.8f}, 0.22f); }

Figure Thumb() { return Figure::Stroke({{-0.5f, -0.08f}, {0.14f, -0.02f}}, 0.22f); }

Figure Sheet() {
    return Figure::Polygon({{-0.46f, -0.62f}, {-0.46f, 0.62f}, {0.2f, 0.62f}, {0.46f, 0.36f}, {0.46f, -0.62f}})
        .Grown(0.04f);
}

Figure Blades() {
    return Figure::Stroke({{-0.38f, -0.3f}, {0.5f, 0.62f}}, 0.16f) |
           Figure::Stroke({{0.38f, -0.3f}, {-0.5f, 0.62f}}, 0.16f);
}

Figure Grips() { return Figure::Circle({-0.42f, -0.48f}, 0.22f) | Figure::Circle({0.42f, -0.48f}, 0.22f); }

void Paint(Sketch& sketch, MoveType move) {
    switch (move) {
        case MoveType::Rock:
            sketch.Fill(Fist().Grown(Outline), Ink).Fill(Fist(), White);
            // Three creases at the midpoints between the four knuckles, such as -0.24 between
            // -0.36 and -0.12.
            for (const float x : {-0.24f, 0.0f, 0.24f})
                sketch.Fill(Figure::Stroke({{x, 0.42f}, {x, 0.14f}}, 0.05f), Ink.Faded(0.6f));
            sketch.Fill(Thumb().Grown(0.05f), Ink.Faded(0.7f)).Fill(Thumb(), White);
            sketch.Fill(Figure::Box({0, -0.6f}, {0.9f, 0.16f}, 0.06f), Ink.Faded(0.5f));
            break;
        case MoveType::Paper:
            sketch.Fill(Sheet().Grown(Outline), Ink).Fill(Sheet(), White);
            // The folded corner: its long side runs along the sheet's cut one, from (0.2, 0.62) to
            // (0.46, 0.36).
            sketch.Fill(Figure::Polygon({{0.2f, 0.62f}, {0.2f, 0.36f}, {0.46f, 0.36f}}), Ink.Faded(0.6f));
            for (const float y : {0.2f, -0.05f, -0.3f})
                sketch.Fill(Figure::Stroke({{-0.28f, y}, {0.28f, y}}, 0.06f), Ink.Faded(0.55f));
            break;
        case MoveType::Scissors:
            // Blades and grips are joined before growing, so one outline runs round both and no
            // ink line parts them.
            sketch.Fill((Blades() | Grips()).Grown(Outline), Ink).Fill(Blades(), White);
            sketch.Fill(Grips(), White).Fill(Figure::Circle({-0.42f, -0.48f}, 0.1f), Ink);
            sketch.Fill(Figure::Circle({0.42f, -0.48f}, 0.1f), Ink).Fill(Figure::Circle({0, -0.04f}, 0.06f), Ink);
            break;
    }
}

}  // namespace

TexturePtr MarkOf(MoveType move) {
    return Sketch::Shared("RpsMark" + NameOf(move), 128, [move](Sketch& sketch) { Paint(sketch, move); });
}

}  // namespace RockPaperScissors
