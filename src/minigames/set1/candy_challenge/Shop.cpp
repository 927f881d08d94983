/*
 * Builds the scenery of the sweet stall out of simple shapes, all under one "Shop" object. The
 * origin is the candy's plate, and things that stand on the table are placed from TableHeight, so
 * changing that constant moves them together. The stand is the exception to watch: its foot
 * follows the table while its plate stays at the origin. BuildJar and BuildCupcake take the point
 * where the piece stands, and the shelves and the table share the jar.
 */
#include "minigames/set1/candy_challenge/Shop.h"

namespace CandyChallenge {
namespace {

using namespace Palette;

void BuildStand(SceneObject& shop) {
    SceneObject& stand = shop.AddChild("Stand");
    Art::Add(stand, Art::Cylinder{1.34f, 0.07f, 0.03f}, Material{Lighter(Palette::Sky, 0.55f)}.Gloss(0.9f),
             {{0, -0.1f, 0}});
    Art::Add(stand, Art::Ring{1.34f, 0.05f}, Material{Brass}.Gloss(0.9f), {{0, -0.07f, 0}});
    Art::Add(stand, Art::Ring{1.22f, 0.018f}, Material{Lighter(Coral, 0.2f)}, {{0, -0.06f, 0}});
    const Material brass = Material{Brass}.Gloss(0.85f);
    // The stem's profile is 3.02 high and starts at -3.15, so its top ends at -0.13, right under
    // the plate at -0.1. If TableHeight changes, the profile must change by as much, or the stem
    // will miss the plate.
    Art::Add(stand,
             Art::Lathe{{{0, 0},
                         {0.55f, 0},
                         {0.5f, 0.12f},
                         {0.16f, 0.35f},
                         {0.12f, 1.4f},
                         {0.2f, 1.6f},
                         {0.12f, 1.8f},
                         {0.1f, 2.7f},
                         {0.35f, 3.0f},
                         {0, 3.02f}},
                        true},
             brass, {{0, TableHeight, 0}});
}

void BuildTable(SceneObject& shop) {
    const Material cloth = Material{Cream, Pattern::Gingham(Lighter(Coral, 0.15f), 0.55f)}.Matte().NoShadow();
    Art::Add(shop, Art::Sheet{{30, 22}}, cloth, {{0, TableHeight, 4}});
    Art::Add(shop, Art::Box{{30, 0.3f, 0.5f}, 0.12f}, Material{Coral, Pattern::Stripes(Cream, 0.4f)}.NoShadow(),
             {{0, TableHeight - 0.12f, -7}});
}

// `place` is the middle of the jar's base. The sweets have a radius of 0.5 inside glass of 0.55,
// so a gap shows between them and the two surfaces don't overlap.
void BuildJar(SceneObject& shop, Vec3 place, Color sweets, float scale) {
    SceneObject& jar = shop.AddChild("Jar", {place, {}, scale});
    Art::Add(jar, Art::Lathe{{{0, 0}, {0.5f, 0}, {0.55f, 0.1f}, {0.55f, 1.05f}, {0.38f, 1.25f}, {0, 1.25f}}, true},
             Material{Lighter(Palette::Sky, 0.7f).WithAlpha(0.45f)}.Gloss(1));
    Art::Add(jar, Art::Cylinder{0.5f, 0.7f}, Material{sweets, Pattern::Dots(Lighter(sweets, 0.5f), 0.18f, 0.06f)},
             {{0, 0.4f, 0}});
    Art::Add(jar, Art::Cylinder{0.42f, 0.2f, 0.06f}, Material{Coral, Pattern::Stripes(Cream, 0.06f, Axis::Up)},
             {{0, 1.32f, 0}});
}

void BuildShelves(SceneObject& shop) {
    // This object is already lifted to the table, so heights below are measured from the table
    // top. The wall is 14 high and centred at 7, which rests its foot there.
    SceneObject& back = shop.AddChild("Back", {{0, TableHeight, 6.5f}});
    Art::Add(back, Art::Box{{30, 14, 0.4f}, 0.1f},
             Material{Lighter(Mint, 0.35f), Pattern::Stripes(Lighter(Mint, 0.55f), 0.45f)}.Matte().NoShadow(),
             {{0, 7, 0.4f}});
    for (const float height : {1.6f, 4.0f}) {
        Art::Add(back, Art::Box{{14, 0.22f, 1.3f}, 0.08f}, Art::Timber(Wood), {{0, height, -0.3f}});
        for (int i = 0; i < 7; ++i) {
            // Seven jars run from -5.4 to 5.4, well inside the board's width of 14.
            const float x = -5.4f + 1.8f * float(i);
            // Adding 0.11, half the board's thickness, puts the jar on its upper face. The
            // truncated height shifts the colours: the lower shelf starts at index 1 and the upper
            // at 4 % 4 = 0, so jars above each other differ.
            BuildJar(back, {x, height + 0.11f, -0.3f}, Festive[std::size_t(i + int(height)) % 4], 0.8f);
        }
    }
    Art::AddBunting(back, {-8, 6.2f, -0.5f}, {8, 6.2f, -0.5f}, 0.9f, 0.6f);
}

void BuildCupcake(SceneObject& shop, Vec3 place, Color icing) {
    SceneObject& cake = shop.AddChild("Cupcake", {place, {}, 0.9f});
    Art::Add(cake, Art::Lathe{{{0, 0}, {0.3f, 0}, {0.4f, 0.4f}, {0, 0.4f}}},
             Material{Lighter(Blue, 0.4f), Pattern::Wedges(Lighter(Blue, 0.65f), 14)});
    Art::Add(cake, Art::Dome{0.42f}, Material{icing, Pattern::Swirl(Lighter(icing, 0.4f), 0.12f, 3)}.Gloss(0.8f),
             {{0, 0.38f, 0}, {}, {1, 0.8f, 1}});
    // The icing tops out at 0.38 + 0.42 * 0.8 = 0.716, so a ball centred at 0.74 sits partly sunk
    // in it instead of floating.
    Art::Add(cake, Art::Ball{0.09f}, Material{Red}.Gloss(1), {{0, 0.74f, 0}});
}

void BuildSweets(SceneObject& shop) {
    BuildJar(shop, {-2.9f, TableHeight, 4.2f}, Coral, 1.0f);
    BuildJar(shop, {3.0f, TableHeight, 4.4f}, Palette::Sun, 1.1f);
    BuildCupcake(shop, {-1.7f, TableHeight, -3.0f}, Lighter(Coral, 0.35f));
    BuildCupcake(shop, {1.8f, TableHeight, -3.3f}, Lighter(Mint, 0.2f));
    Art::AddLollipop(shop, Coral, {{-2.6f, TableHeight, 1.6f}, {0, 20, 0}, 1.1f});
    Art::AddLollipop(shop, Blue, {{2.7f, TableHeight, 2.2f}, {0, -15, 0}, 1.2f});
    BuildJar(shop, {-2.9f, TableHeight, -1.0f}, Plum, 1.2f);
    BuildJar(shop, {3.0f, TableHeight, -0.6f}, Mint, 1.1f);
    // Nine sweets at 40 degrees apart close the circle, at distances that cycle through 1.9, 2.15
    // and 2.4 so the ring looks scattered. The lift of 0.16 equals their radius and rests them on
    // the table.
    for (int i = 0; i < 9; ++i) {
        const float angle = 40.0f * float(i);
        const Vec2 at = OnCircle(angle) * (1.9f + 0.25f * float(i % 3));
        Art::Add(shop, Art::Ball{0.16f}, Material{Festive[std::size_t(i) % 4], Pattern::Swirl(Cream, 0.08f, 2)},
                 {{at.x, TableHeight + 0.16f, at.y + 0.6f}});
    }
}

}  // namespace

SceneObject& BuildShop(SceneObject& parent) {
    SceneObject& shop = parent.AddChild("Shop");
    BuildStand(shop);
    BuildTable(shop);
    BuildShelves(shop);
    BuildSweets(shop);
    return shop;
}

}  // namespace CandyChallenge
