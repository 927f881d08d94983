/*
 * Paints one face picture for each mood out of flat figures, in a space with its middle at zero
 * and y upward. Face gives the sketch a shared name that carries the mood's number, and its
 * callback lays down the cheeks, then the eyes and brows, then the mouth. Paint goes on in call
 * order, so a later fill covers an earlier one. Features that come in twos are mostly drawn at
 * positive x and mirrored.
 */
#include "art/Faces.h"

#include "art/Parts.h"

namespace Art {
namespace {

using namespace Palette;

const Vec2 Eye{0.31f, 0.04f};

void OpenEyes(Sketch& face, Color color = Ink) {
    face.Fill(Figure::Oval(Eye, {0.115f, 0.17f}).Mirrored(), color);
    // Placed side by side instead of mirrored, so both highlights sit on the same side of their
    // eye, at x = 0.275 and x = -0.345, as if one light made them.
    for (const float side : {-1.0f, 1.0f})
        face.Fill(Figure::Circle({side * Eye.x - 0.035f, Eye.y + 0.075f}, 0.045f), White);
}

// The heights are those of the brow's ends at x = 0.2 and x = 0.44. An inner end below the outer
// one scowls, as with 0.22 and 0.37, and the reverse looks worried.
void Brows(Sketch& face, float inner, float outer, float width = 0.05f) {
    face.Fill(Figure::Stroke({{0.2f, inner}, {0.32f, (inner + outer) / 2 + 0.025f}, {0.44f, outer}}, width).Mirrored(),
              Darker(Wood, 0.55f));
}

void PaintEyes(Sketch& face, Mood mood) {
    switch (mood) {
        case Mood::Smile:
        case Mood::Joy: OpenEyes(face); return Brows(face, 0.36f, 0.33f, 0.04f);
        case Mood::Worry: OpenEyes(face); return Brows(face, 0.41f, 0.29f);
        case Mood::Cross:
            // Goes on before the eyes so that the red haze stays behind them.
            face.Fill(Figure::Circle(Eye, 0.25f).Mirrored(), Red.Faded(0.6f), 0.2f);
            OpenEyes(face, Red);
            return Brows(face, 0.22f, 0.37f, 0.09f);
        case Mood::Strain:
            face.Fill(Figure::Stroke({{0.42f, 0.16f}, {0.21f, 0.04f}, {0.42f, -0.06f}}, 0.07f).Mirrored(), Ink);
            return Brows(face, 0.27f, 0.36f);
        case Mood::Dizzy:
            face.Fill((Figure::Arc(Eye, 0.15f, -60, 200, 0.05f) | Figure::Arc(Eye, 0.06f, 120, 400, 0.05f)).Mirrored(),
                      Ink);
            return;
        case Mood::Asleep: face.Fill(Figure::Arc(Eye + Vec2{0, 0.08f}, 0.14f, 205, 335, 0.06f).Mirrored(), Ink);
    }
}

void PaintMouth(Sketch& face, Mood mood) {
    // The box's top edge is at -0.27, the circle's middle, so only the lower half of the disc is
    // left.
    const Figure grin = (Figure::Circle({0, -0.27f}, 0.2f) & Figure::Box({0, -0.52f}, {1, 0.5f})).Grown(0.03f);
    const Figure teeth = Figure::Box({0, -0.36f}, {0.42f, 0.15f}, 0.07f);
    switch (mood) {
        case Mood::Smile:
        case Mood::Asleep: face.Fill(Figure::Arc({0, -0.17f}, 0.23f, 215, 325, 0.06f), Ink); break;
        case Mood::Joy:
            face.Fill(grin, Ink).Fill(grin.Grown(-0.03f) & Figure::Circle({0, -0.52f}, 0.15f), Coral);
            break;
        case Mood::Strain: face.Fill(teeth.Grown(0.035f), Ink).Fill(teeth, White); break;
        case Mood::Cross: face.Fill(Figure::Arc({0, -0.55f}, 0.2f, 45, 135, 0.07f), Ink); break;
        case Mood::Worry:
        case Mood::Dizzy: face.Fill(Figure::Oval({0, -0.37f}, {0.085f, 0.11f}), Ink);
    }
}

}  // namespace

TexturePtr Face(Mood mood) {
    return Sketch::Shared("Face" + std::to_string(int(mood)), 256, [mood](Sketch& face) {
        face.Fill(Figure::Oval({0.56f, -0.22f}, {0.15f, 0.12f}).Mirrored(), Coral.Faded(0.75f), 0.06f);
        PaintEyes(face, mood);
        PaintMouth(face, mood);
    });
}

}  // namespace Art
