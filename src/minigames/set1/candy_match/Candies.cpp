/*
 * Builds the candy models and the flat prints that stand for them. AddCandy picks a mesh for the
 * shape and takes its material from Sweet, which in turn starts from ColorOf. AddCandyPrint reuses
 * AddCandy and then replaces the materials, so a change to a candy's form carries over to its
 * print. A new shape needs a colour, a material and a mesh, each in its own place below.
 */
#include "minigames/set1/candy_match/Candies.h"

namespace CandyMatch {
namespace {

using namespace Palette;

constexpr float Thickness = 0.2f;

// Corners run anticlockwise from `turn`. The triangle's 90 puts corners at 90, 210 and 330
// degrees, so it points up; the hexagon's 0 gives it a flat top and bottom.
std::vector<Vec2> Regular(int corners, float radius, float turn) {
    std::vector<Vec2> outline;
    for (int i = 0; i < corners; ++i) {
        const float angle = glm::radians(turn + 360.0f * float(i) / float(corners));
        outline.push_back(radius * Vec2{std::cos(angle), std::sin(angle)});
    }
    return outline;
}

Material Sweet(Shape shape) {
    const Color color = ColorOf(shape);
    switch (shape) {
        case Shape::Triangle: return Material{color, Pattern::Stripes(Lighter(color, 0.45f), 0.07f)}.Gloss(0.9f);
        case Shape::Sphere: return Material{color, Pattern::Swirl(Cream, 0.16f, 2)}.Gloss(0.9f);
        case Shape::Square: return Material{color, Pattern::Checks(Lighter(color, 0.4f), 0.12f)}.Gloss(0.9f);
        case Shape::Hexagon: return Material{color, Pattern::Dots(Cream, 0.14f, 0.035f)}.Gloss(0.9f);
        case Shape::Umbrella: return Material{color, Pattern::Wedges(Cream, 8)}.Gloss(0.9f);
        case Shape::Star: return Material{color, Pattern::Swirl(Lighter(color, 0.5f), 0.1f, 0)}.Gloss(0.9f);
    }
    // Reached when no case matches: the plain colour becomes the material.
    return color;
}

void BuildUmbrella(SceneObject& candy, const Material& canopy) {
    // Squashed to three quarters, the canopy tops out at 0.02 + 0.34 * 0.75 = 0.275, so the knob
    // at 0.29 overlaps it.
    Art::Add(candy, Art::Dome{0.34f}, canopy, {{0, 0.02f, 0}, {}, {1, 0.75f, 1}});
    Art::Add(candy, Art::Ball{0.05f}, Cream, {{0, 0.29f, 0}});
    Art::Add(
        candy,
        Art::Tube{{{0, 0.05f, 0}, {0, -0.22f, 0}, {0.03f, -0.3f, 0}, {0.1f, -0.29f, 0}, {0.12f, -0.22f, 0}}, 0.035f},
        Cream);
}

}  // namespace

Color ColorOf(Shape shape) {
    // Indexed by the enum's value, so the order must match Shape: Triangle is Coral and Star, the
    // sixth, is Sun. A shape added without a colour would read past the end.
    constexpr Color Colors[] = {Coral, Blue, Mint, Palette::Sky, Plum, Palette::Sun};
    return Colors[int(shape)];
}

SceneObject& AddCandy(SceneObject& parent, Shape shape, const Pose& pose) {
    SceneObject& candy = parent.AddChild(NameOf(shape), pose);
    const Material sweet = Sweet(shape);
    switch (shape) {
        case Shape::Triangle: Art::Add(candy, Art::Slab{Regular(3, 0.36f, 90), Thickness, 0.05f}, sweet); break;
        case Shape::Sphere: Art::Add(candy, Art::Ball{0.27f}, sweet); break;
        case Shape::Square: Art::Add(candy, Art::Box{{0.44f, 0.44f, Thickness}, 0.06f}, sweet); break;
        case Shape::Hexagon: Art::Add(candy, Art::Slab{Regular(6, 0.3f, 0), Thickness, 0.05f}, sweet); break;
        case Shape::Umbrella: BuildUmbrella(candy, sweet); break;
        case Shape::Star: Art::Add(candy, Art::Slab{StarOutline(0.36f, 0.17f), Thickness, 0.05f}, sweet); break;
    }
    return candy;
}

SceneObject& AddCandyPrint(SceneObject& parent, Shape shape, const Pose& pose) {
    // This outer object takes the caller's pose, which leaves the inner one free to be laid flat.
    SceneObject& print = parent.AddChild("Print", pose);
    // Squeezed to 0.15 of its depth, a slab of 0.2 becomes 0.03 thick.
    SceneObject& flat = AddCandy(print, shape, {.rotation = {90, 0, 0}, .scale = {1, 1, 0.15f}});
    const Material dull = Material{Darker(ColorOf(shape), 0.35f)}.Matte().NoShadow();
    // An umbrella has several parts, so the whole tree is visited; objects without a model are
    // passed over.
    flat.Visit([&dull](SceneObject& part) {
        if (auto* model = part.Find<Model>()) model->material = dull;
    });
    return print;
}

}  // namespace CandyMatch
