/*
 * Draws small pictures by combining simple figures: | joins them, & keeps what they share, - cuts
 * one out of another, and Grown widens a figure for its ink edge. Each picture goes to
 * Sketch::Shared under a name of its own, with a size and a callback that paints it. Coloured
 * pictures are painted from back to front, ink first, while the plain signs pass one figure to
 * Sign.
 */
#include "art/Icons.h"

namespace Art {

// Growing the outline rounds its points, so it starts smaller: 0.72 + 0.13 reaches 0.85 from the
// star's middle.
Figure StarFigure() { return Figure::Polygon(StarOutline(0.72f, 0.36f)).Grown(0.13f).Moved({0, -0.05f}); }

namespace Icons {
namespace {

using namespace Palette;

// Takes a plain function pointer, so a lambda passed here must capture nothing.
TexturePtr Sign(std::string_view name, Figure (*figure)()) {
    return Sketch::Shared(name, 128, [figure](Sketch& sketch) { sketch.Fill(figure(), White); });
}

Figure Triangle() { return Figure::Polygon({{-0.45f, 0.6f}, {0.6f, 0}, {-0.45f, -0.6f}}).Grown(0.15f); }

}  // namespace

TexturePtr Coin() {
    return Sketch::Shared("Coin", 128, [](Sketch& coin) {
        coin.Fill(Figure::Circle({}, 0.98f), Ink).Shade(Figure::Circle({}, 0.87f), Lighter(Palette::Sun), Brass);
        // The star reaches at most (0.72 + 0.13 + 0.05) * 0.58, about 0.52, and so stays inside
        // the 0.66 disc.
        coin.Fill(Figure::Circle({}, 0.66f), Color::Hex(0xEE9A22))
            .Fill(StarFigure().Scaled(0.58f), Lighter(Palette::Sun, 0.6f));
    });
}

TexturePtr Gem() {
    return Sketch::Shared("Gem", 128, [](Sketch& gem) {
        const Figure cut =
            Figure::Polygon({{-0.45f, 0.62f}, {0.45f, 0.62f}, {0.8f, 0.18f}, {0, -0.75f}, {-0.8f, 0.18f}});
        gem.Fill(cut.Grown(0.17f), Ink).Shade(cut.Grown(0.05f), Lighter(Mint, 0.4f), Darker(Mint));
        gem.Fill(Figure::Polygon({{0, 0.62f}, {0.33f, 0.18f}, {0, -0.7f}, {-0.33f, 0.18f}}), White.Faded(0.45f));
    });
}

TexturePtr Star() {
    return Sketch::Shared("Star", 256, [](Sketch& star) {
        const Figure face = StarFigure().Scaled(0.98f).Moved({0, 0.04f});
        // The same star a little lower, painted before the face, so that only a strip below the
        // face shows and reads as thickness. The ink is grown from both joined, which gives them
        // one common edge.
        const Figure lip = face.Moved({0, -0.09f});
        star.Fill((face | lip).Grown(0.06f), Ink)
            .Fill(lip, Color::Hex(0xD98A1E))
            .Shade(face, Lighter(Palette::Sun, 0.55f), Palette::Sun);
    });
}

TexturePtr Heart() {
    return Sketch::Shared("Heart", 128, [](Sketch& heart) {
        const Figure shape = Figure::Circle({-0.33f, 0.2f}, 0.4f) | Figure::Circle({0.33f, 0.2f}, 0.4f) |
                             Figure::Polygon({{-0.7f, 0.05f}, {0.7f, 0.05f}, {0, -0.78f}}).Grown(0.04f);
        heart.Fill(shape.Grown(0.12f), Ink).Shade(shape, Lighter(Coral, 0.35f), Darker(Coral, 0.15f));
        heart.Fill(Figure::Oval({-0.36f, 0.32f}, {0.13f, 0.08f}), White.Faded(0.55f));
    });
}

TexturePtr Glove() {
    return Sketch::Shared("Glove", 256, [](Sketch& glove) {
        // Inks a whole joined figure at once, so no edge shows between the shapes it is made of. A
        // piece drawn later covers the one before, as the cuff does the bottom of the hand.
        const auto piece = [&](const Figure& figure) {
            glove.Fill(figure.Grown(0.05f), Ink).Shade(figure, White, Color::Hex(0xE9E2F5));
        };
        // The first stroke is the pointing finger. Its x of -0.2 is (-0.2 + 1) / 2 = 0.4 of the
        // picture's width, which is GloveTip's x, so the two must move together.
        piece(Figure::Stroke({{-0.2f, 0}, {-0.2f, 0.74f}}, 0.27f) | Figure::Box({0.12f, -0.24f}, {0.9f, 0.78f}, 0.32f) |
              Figure::Stroke({{-0.25f, -0.35f}, {-0.58f, -0.02f}}, 0.26f) | Figure::Circle({0.08f, 0.16f}, 0.15f) |
              Figure::Circle({0.3f, 0.11f}, 0.145f) | Figure::Circle({0.48f, 0.02f}, 0.13f));
        for (const float x : {-0.05f, 0.2f, 0.4f})
            glove.Fill(Figure::Stroke({{x, 0.2f - x * 0.3f}, {x, -0.04f - x * 0.2f}}, 0.04f), Ink);
        piece(Figure::Box({0.12f, -0.72f}, {0.86f, 0.27f}, 0.135f));
    });
}

TexturePtr Sunburst() {
    return Sketch::Shared("Sunburst", 256, [](Sketch& burst) {
        // Not a true distance but a slope that the wide soft edge turns into a fade: 0.5 at the
        // rim, and near the middle -0.5 on a ray and 0.05 between rays. The factor 12 gives twelve
        // rays and must stay whole, or a seam shows where the angle jumps from pi to -pi.
        const Figure rays{{Vec2{-1}, Vec2{1}}, [](Vec2 p) {
                              const float ray = glm::smoothstep(-0.2f, 0.2f, std::sin(std::atan2(p.y, p.x) * 12));
                              return 0.5f - Clamp01(1 - Length(p)) * (0.45f + 0.55f * ray);
                          }};
        burst.Fill(rays, White, 1);
    });
}

TexturePtr Restart() {
    return Sign("Restart", [] {
        // The arc covers 290 degrees and leaves a gap from 25 to 95. The arrowhead sits at the
        // arc's top, at y = -0.05 + 0.62 = 0.57, and points into that gap.
        return Figure::Arc({0, -0.05f}, 0.62f, 95, 385, 0.27f) |
               Figure::Polygon({{-0.05f, 0.9f}, {0.42f, 0.57f}, {-0.05f, 0.24f}}).Grown(0.05f);
    });
}

TexturePtr Vibration() {
    return Sign("Vibration", [] {
        return Figure::Box({}, {0.72f, 1.35f}, 0.16f).Outline(0.17f) |
               Figure::Stroke({{0.74f, 0.33f}, {0.74f, -0.33f}}, 0.16f).Mirrored();
    });
}

TexturePtr Play() { return Sign("Play", Triangle); }

TexturePtr Video() {
    // The triangle is cut out, not painted, so the background shows through it whatever the tint.
    return Sign("Video", [] { return Figure::Box({}, {1.9f, 1.45f}, 0.35f) - Triangle().Scaled(0.55f); });
}

TexturePtr Cross() {
    return Sign("Cross", [] { return Figure::Stroke({{-0.6f, -0.6f}, {0.6f, 0.6f}}, 0.38f).Mirrored(); });
}

TexturePtr Tick() {
    return Sign("Tick", [] { return Figure::Stroke({{-0.65f, 0}, {-0.2f, -0.48f}, {0.68f, 0.52f}}, 0.38f); });
}

TexturePtr Halt() {
    return Sign("Halt", [] {
        Figure hand = Figure::Box({0.1f, -0.38f}, {1.06f, 0.9f}, 0.4f) |
                      Figure::Stroke({{-0.3f, -0.55f}, {-0.72f, -0.1f}}, 0.24f);
        for (const Vec2 tip : {Vec2{-0.32f, 0.58f}, Vec2{-0.04f, 0.75f}, Vec2{0.24f, 0.66f}, Vec2{0.52f, 0.42f}}) {
            // Each finger starts at -0.3, inside the palm, so they join without a seam. They are
            // at least 0.28 apart and 0.22 wide, which leaves thin gaps between them.
            hand = hand | Figure::Stroke({{tip.x, -0.3f}, tip}, 0.22f);
        }
        return hand;
    });
}

}  // namespace Icons
}  // namespace Art
