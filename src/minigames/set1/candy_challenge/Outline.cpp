/*
 * Turns a stamp into a closed ring of evenly spaced points and looks points up on that ring by
 * angle. OutlineOf builds a rough curve for each stamp, from a formula or a few corners, and
 * passes it through Resample, so callers get the same spacing whatever the source. The source
 * points must run anticlockwise around the middle, because Resample keeps their order and only
 * changes where the ring starts. OutlineAt then searches the finished ring.
 */
#include "minigames/set1/candy_challenge/Outline.h"

namespace CandyChallenge {
namespace {

constexpr float Spacing = 0.01f;
constexpr int Samples = 2000;

// atan2 gives -180 to 180, so negative results are lifted by a full turn: straight down comes out
// as 270, not -90.
float AngleOf(Vec2 p) {
    const float degrees = Degrees(std::atan2(p.y, p.x));
    return degrees < 0 ? degrees + 360 : degrees;
}

/// Even steps along a closed curve, starting from the point nearest the bottom and going anticlockwise.
std::vector<Vec2> Resample(std::vector<Vec2> dense) {
    std::vector<Vec2> even;
    float carried = 0;
    for (std::size_t i = 0; i < dense.size(); ++i) {
        // The modulo joins the last point back to the first, so sources must not repeat their
        // first point at the end.
        const Vec2 a = dense[i], b = dense[(i + 1) % dense.size()];
        const float length = Distance(a, b);
        for (float along = carried; along < length; along += Spacing) even.push_back(Lerp(a, b, along / length));
        // Carries the unfinished step into the next segment so that corners don't upset the
        // spacing. After a segment of 0.025 walked from 0, points lie at 0, 0.01 and 0.02; the
        // remainder is -0.005, lifted to 0.005, which is where the next segment starts. A segment
        // shorter than the carry adds no point and just uses some of it up.
        carried = std::fmod(carried - length, Spacing);
        if (carried < 0) carried += Spacing;
    }
    const auto bottom = std::ranges::min_element(even, {}, [](Vec2 p) { return std::abs(AngleOf(p) - 270); });
    std::ranges::rotate(even, bottom);
    return even;
}

std::vector<Vec2> Curve(float (*radius)(float)) {
    std::vector<Vec2> dense;
    for (int i = 0; i < Samples; ++i) {
        const float degrees = 360.0f * float(i) / Samples;
        dense.push_back(OnCircle(degrees) * radius(degrees));
    }
    return dense;
}

std::vector<Vec2> Polygon(std::initializer_list<Vec2> corners) { return {corners}; }

std::vector<Vec2> Heart() {
    std::vector<Vec2> dense;
    for (int i = 0; i < Samples; ++i) {
        const float t = 2 * Pi * float(i) / Samples;
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // The formula runs clockwise as t grows, so x is negated. Unshifted, y runs from -17 at
        // the tip to 5 at the notch.
        dense.push_back(Vec2{-x, y + 2.5f} * 0.043f);  // Anticlockwise, with its middle on the candy's.
    }
    return dense;
}

// Six petals, with the radius between 0.42 and 0.70; the first peak is at 45 degrees, where the
// cosine's angle reaches 360.
float FlowerRadius(float degrees) { return 0.56f + 0.14f * std::cos(Radians(6 * degrees + 90)); }

}  // namespace

std::vector<Vec2> OutlineOf(Stamp stamp) {
    switch (stamp) {
        case Stamp::Heart: return Resample(Heart());
        case Stamp::Flower: return Resample(Curve(FlowerRadius));
        case Stamp::Gem:
            return Resample(
                Polygon({{0, -0.74f}, {0.66f, 0.05f}, {0.42f, 0.46f}, {0, 0.54f}, {-0.42f, 0.46f}, {-0.66f, 0.05f}}));
        case Stamp::Crown:
            // The flat base has no corner at the bottom, so the ring starts about 56 steps along
            // it, near (0, -0.5).
            return Resample(Polygon({{-0.56f, -0.5f},
                                     {0.56f, -0.5f},
                                     {0.66f, 0.5f},
                                     {0.33f, 0.3f},
                                     {0.2f, 0.68f},
                                     {0, 0.32f},
                                     {-0.2f, 0.68f},
                                     {-0.33f, 0.3f},
                                     {-0.66f, 0.5f}}));
    }
    return {};
}

// Returns the nearest stored point, not one interpolated between two, and scans the whole outline
// each call. The outline must not be empty, as the result of the search is dereferenced.
// TurnBetween is used because the wanted angle may lie by the seam, where 359 and 1 are
// neighbours.
Vec2 OutlineAt(const std::vector<Vec2>& outline, float degrees) {
    const float wanted = WrapAngle(degrees);
    const auto nearest =
        std::ranges::min_element(outline, {}, [wanted](Vec2 p) { return std::abs(TurnBetween(AngleOf(p), wanted)); });
    return *nearest;
}

}  // namespace CandyChallenge
