/*
 * Builds the open-air setting from Art primitives: the lawn with its backdrop, the laid table, and
 * the pouches that hold the marbles. AddPicnicGround hangs the scenery under a Park object but the
 * table directly under the root, so the two are separate branches. Heights on the table are
 * measured from TableTop, which the scene code shares so that hands and pouches meet the same
 * surface. AddPouch gives back an inner object, not the pouch, as the parent for marbles.
 */
#include "minigames/set2/odd_or_even/Picnic.h"

#include "art/Props.h"

namespace OddOrEven {
namespace {

using namespace Palette;

constexpr float TableLength = 3.4f;   ///< Along x.
constexpr float TableDepth = 2.3f;    ///< Along z.
constexpr float TableMiddle = 0.75f;  ///< Along z.

const Art::Prop Park[] = {
    {Art::Prop::Kind::Tree, Grass, {{-4.6f, 0, 7.5f}, {}, 1.3f}},
    {Art::Prop::Kind::Tree, Darker(Grass, 0.15f), {{4.2f, 0, 9}, {0, 40, 0}, 1.5f}},
    {Art::Prop::Kind::Tree, Lighter(Grass, 0.1f), {{-1.2f, 0, 13}, {0, 80, 0}, 1.7f}},
    {Art::Prop::Kind::Tree, Grass, {{7.5f, 0, 14}, {0, 10, 0}, 1.6f}},
    {Art::Prop::Kind::Bush, Darker(Grass, 0.1f), {{-2.6f, 0, 5.2f}, {}, 1.1f}},
    {Art::Prop::Kind::Bush, Grass, {{2.7f, 0, 5.8f}, {0, 50, 0}, 1.2f}},
    {Art::Prop::Kind::Bush, Lighter(Grass, 0.15f), {{5.4f, 0, 4.6f}, {0, 20, 0}, 0.9f}},
    {Art::Prop::Kind::Lollipop, Coral, {{-6.5f, 0, 10}, {}, 1.2f}},
    {Art::Prop::Kind::Cloud, White, {{-6, 9, 26}, {}, 2.4f}},
    {Art::Prop::Kind::Cloud, White, {{7, 11, 30}, {}, 2.8f}},
};

Material Cloth() { return Material{Coral, Pattern::Gingham(Cream, 0.32f)}.Gloss(0.15f); }

void AddTable(SceneObject& root) {
    // Everything below is placed relative to TableMiddle, so the basket's z of 0.9 is 1.65 in the
    // root's space.
    SceneObject& table = root.AddChild("PicnicTable", {{0, 0, TableMiddle}});
    const Material timber = Art::Timber(Wood, 0.3f, 0.4f).Gloss(0.2f);
    // The plank is 0.1 thick and centred 0.08 below TableTop, so its upper face is at 0.83; the
    // cloth covers it up to 0.855, just under the nominal 0.86.
    Art::Add(table, Art::Box{{TableLength, 0.1f, TableDepth}, 0.04f}, timber, {{0, TableTop - 0.08f, 0}});
    Art::Add(table, "Cloth", Art::Box{{TableLength * 0.82f, 0.03f, TableDepth + 0.05f}, 0.012f}, Cloth(),
             {{0, TableTop - 0.02f, 0}});
    for (const float x : {-1, 1}) {
        for (const float z : {-1, 1}) {
            // The legs slant: the feet stand at z = ±0.95 and the tops meet the plank at ±0.45.
            Art::AddRod(table, {x * 1.2f, 0, z * 0.95f}, {x * 1.2f, TableTop - 0.1f, z * 0.45f}, 0.06f, timber);
        }
        // The benches, one each side.
        for (const float z : {-1.7f, 1.7f}) {
            Art::Add(table, Art::Box{{TableLength, 0.09f, 0.45f}, 0.04f}, timber, {{0, 0.5f, z}});
            Art::AddRod(table, {x * 1.2f, 0, z}, {x * 1.2f, 0.46f, z}, 0.05f, timber);
        }
    }
    // A lemonade jug and a basket at the far end.
    Art::Add(table, Art::Cylinder{0.17f, 0.42f, 0.05f}, Material{Lighter(Palette::Sun, 0.3f)}.Gloss(0.8f),
             {{1.3f, TableTop + 0.21f, 0.75f}});
    Art::Add(table, Art::Box{{0.6f, 0.34f, 0.42f}, 0.08f}, Art::Timber(Lighter(Wood, 0.2f), 0.08f),
             {{-1.32f, TableTop + 0.17f, 0.9f}});
    // Turned by 90 degrees, the ring stands upright as the basket's handle, with its lowest part
    // sunk inside the basket.
    Art::Add(table, Art::Ring{0.26f, 0.035f}, Darker(Wood, 0.2f), {{-1.32f, TableTop + 0.42f, 0.9f}, {90, 0, 0}});
}

}  // namespace

void AddPicnicGround(SceneObject& root) {
    SceneObject& park = root.AddChild("Park");
    Art::Add(park, Art::Sheet{{120, 120}}, Material{Grass, Pattern::Stripes(Lighter(Grass, 0.12f), 2.5f)}.Matte(),
             {{0, 0, 30}});
    // Lifted by 0.01 so that it does not lie in the same plane as the grass and flicker against
    // it.
    Art::Add(park, Art::Sheet{{7, 3.2f}}, Material{Palette::Sky, Pattern::Gingham(White, 0.4f)}.Matte().NoShadow(),
             {{5.4f, 0.01f, 3}, {0, 18, 0}});
    Art::AddHill(park, Lighter(Grass, 0.18f), 20, 5, {-14, -1, 40});
    Art::AddHill(park, Darker(Grass, 0.05f), 26, 6, {18, -1, 46});
    Art::AddProps(park, Park);
    AddTable(root);
}

SceneObject& AddPouch(SceneObject& parent, std::string name, Color color, Vec3 place) {
    SceneObject& pouch = parent.AddChild(std::move(name), {place});
    // A soft cloth bag: a squat polka-dot belly slumped on the cloth, gathered tight at the neck by a cord, with a
    // ruffle of cloth above the cord and its two ends hanging out with knots.
    const Material cloth = Material{color, Pattern::Dots(Lighter(color, 0.35f), 0.09f, 0.022f)}.Matte();
    // The ball is squashed to a half-height of about 0.145 round y = 0.14, so its underside just
    // touches the table.
    Art::Add(pouch, Art::Ball{0.22f}, cloth, {{0, 0.14f, 0}, {}, {1.08f, 0.66f, 1}});
    Art::Add(pouch, Art::Cylinder{0.07f, 0.1f, 0.03f}, cloth, {{0, 0.27f, 0}});
    Art::Add(pouch, Art::Ring{0.075f, 0.02f}, Cream, {{0, 0.29f, 0}});
    // Seven balls spaced evenly on the cord's own radius, 0.075. Neighbours are about 0.065 apart
    // and 0.1 wide, so they overlap into one ruffle.
    for (int i = 0; i < 7; ++i) {
        const float a = float(i) * 6.2832f / 7;
        Art::Add(pouch, Art::Ball{0.05f}, cloth,
                 {{0.075f * std::cos(a), 0.34f, 0.075f * std::sin(a)}, {}, {1, 0.7f, 1}});
    }
    for (const float side : {-1.0f, 1.0f}) {
        // The offset of 0.04 makes the ends uneven, at x = -0.12 and 0.20, and the negative z
        // brings them to the camera's side.
        const Vec3 end{0.16f * side + 0.04f, 0.06f, -0.16f};
        Art::AddRod(pouch, {0.06f * side, 0.29f, -0.05f}, end, 0.012f, Cream);
        Art::Add(pouch, Art::Ball{0.026f}, Cream, {end});
    }
    // Marbles at this origin stay within the belly. Marbles::WinMarble takes this object's parent
    // to be the pouch, so keep it a direct child.
    return pouch.AddChild("Marbles", {{0, 0.18f, 0}});
}

}  // namespace OddOrEven
