#include "minigames/set3/rps/Marks.h"

#include "art/Palette.h"

namespace RockPaperScissors {
namespace {

using Palette::Ink;
using Palette::White;

constexpr float Outline = 0.1f;

Figure Stone() {
    return Figure::Polygon({{-0.62f, -0.28f},
                            {-0.5f, 0.22f},
                            {-0.12f, 0.5f},
                            {0.38f, 0.42f},
                            {0.66f, 0.02f},
                            {0.5f, -0.42f},
                            {-0.1f, -0.52f}})
        .Grown(0.08f);
}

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
            sketch.Fill(Stone().Grown(Outline), Ink).Fill(Stone(), White);
            sketch.Fill(Figure::Oval({-0.22f, 0.18f}, {0.16f, 0.09f}).Turned(20), Ink.Faded(0.75f));
            sketch.Fill(Figure::Stroke({{0.05f, -0.28f}, {0.35f, -0.12f}}, 0.07f), Ink.Faded(0.6f));
            break;
        case MoveType::Paper:
            sketch.Fill(Sheet().Grown(Outline), Ink).Fill(Sheet(), White);
            sketch.Fill(Figure::Polygon({{0.2f, 0.62f}, {0.2f, 0.36f}, {0.46f, 0.36f}}), Ink.Faded(0.6f));
            for (const float y : {0.2f, -0.05f, -0.3f})
                sketch.Fill(Figure::Stroke({{-0.28f, y}, {0.28f, y}}, 0.06f), Ink.Faded(0.55f));
            break;
        case MoveType::Scissors:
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
