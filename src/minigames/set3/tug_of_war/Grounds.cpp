#include "minigames/set3/tug_of_war/Grounds.h"

#include "art/Effects.h"
#include "art/Props.h"

namespace TugOfWar {
namespace {

using namespace Palette;

constexpr float SideLength = 50;
/// Where the land begins behind the rivals' side, along x, so that it fills the top of the picture.
constexpr float BankX = LeftEdge - SideLength + 6;
constexpr float SideWidth = 8;
/// The canyon's mesas are narrow ridges, so that the drop shows on both sides of the rope.
constexpr float MesaWidth = 11;
constexpr float Sides[] = {-1, 1};
/// The lake lies well below the piers, so that a team hanging from its rope half is seen above the water.
constexpr float Water = -9;

/// The middle of a side along x: the rivals' for -1, the player's for +1.
float SideMiddle(float side) { return side < 0 ? LeftEdge - SideLength / 2 : RightEdge + SideLength / 2; }
float SideEdge(float side) { return side < 0 ? LeftEdge : RightEdge; }

Material Flat(Color color, Pattern pattern = {}) { return Material{color, std::move(pattern)}.Matte().NoShadow(); }

Emitter& AddSplash(SceneObject& ground, float side, float height) {
    return Art::AddEffect(ground, Art::Effect::Splash, {{LandingX(side), height, 0}, {}, 4.5f});
}

void BuildPier(SceneObject& ground, float side) {
    SceneObject& pier = ground.AddChild(side < 0 ? "RivalsPier" : "PlayersPier", {{SideMiddle(side), 0, 0}});
    Art::Add(pier, Art::Box{{SideLength, 0.7f, SideWidth}, 0.12f}, Art::Timber(Wood, 0.3f, 1.1f).Gloss(0.2f),
             {{0, SideTop - 0.35f, 0}});
    const float end = side < 0 ? SideLength / 2 : -SideLength / 2;
    Art::Add(pier, Art::Box{{0.8f, 1, SideWidth + 0.4f}, 0.3f}, {Coral, Pattern::Stripes(Cream, 0.9f, Axis::Forward)},
             {{end, SideTop - 0.4f, 0}});
    for (float x = -SideLength / 2 + 2; x < SideLength / 2; x += 6) {
        for (const float z : {-SideWidth / 2 + 0.5f, SideWidth / 2 - 0.5f}) {
            Art::Add(pier, Art::Cylinder{0.5f, SideTop - Water + 2, 0.1f}, Darker(Wood, 0.3f),
                     {{x, (SideTop + Water - 2) / 2, z}});
        }
    }
    for (const float z : {-SideWidth / 2, SideWidth / 2}) {
        const float x = end - side * 1.2f;
        Art::AddPole(pier, 5, side < 0 ? Coral : Blue, {{x, SideTop, z}, {}, 1.3f});
        Art::AddBunting(pier, {x, SideTop + 6.4f, z}, {x - side * 40, SideTop + 6.4f, z}, 1.5f, 1);
    }
}

void BuildDuck(SceneObject& ground, Vec3 place, float phase) {
    SceneObject& duck = ground.AddChild("Duck", {place, {0, phase * 90, 0}, 1.6f});
    Art::Add(duck, Art::Ball{0.7f}, Palette::Sun, {{0, 0.3f, 0}, {}, {1.2f, 0.8f, 1}});
    Art::Add(duck, Art::Ball{0.42f}, Palette::Sun, {{0.55f, 0.95f, 0}});
    Art::Add(duck, Art::Cone{0.18f, 0.4f}, Coral, {{0.95f, 0.9f, 0}, {0, 0, -90}});
    Art::Animate(duck, Clip{}.Y(Curve::Swing(0, 0.25f, 2.2f)).Roll(Curve::Swing(-5, 5, 2.6f)), phase);
}

constexpr Art::Prop Clouds[] = {
    Art::CloudAt({-60, 42, 90}, 8),
    Art::CloudAt({40, 50, 95}, 8),
    Art::CloudAt({90, 40, -20}, 8),
    Art::CloudAt({-100, 38, -10}, 8),
};

/// A ring of shore round the lake, so that every camera sees land beyond the water. It is drawn at twice the size it
/// is laid out at, to stand clear of every place the camera goes.
void BuildShore(SceneObject& lake) {
    SceneObject& ground = lake.AddChild("Shore", {{0, Water + 1.2f, 0}, {}, 2});
    for (int i = 0; i < 12; ++i) {
        const float angle = Radians(30.0f * float(i) + 8);
        const Vec3 at{std::cos(angle) * 105, 0, std::sin(angle) * 80 + 10};
        Art::AddHill(ground, i % 2 ? Lighter(Grass, 0.1f) : Mint, 42, 14, at + Vec3{0, -3, 0});
        Art::AddTree(ground, i % 3 ? Grass : Mint, {at * 0.86f, {}, 5});
        Art::AddTent(ground, Festive[std::size_t(i) % 4], {at * 0.8f + Vec3{7, 0, 0}, {0, 30.0f * float(i), 0}, 4});
    }
    Art::AddBigWheel(ground, {{-20, 0, 78}, {}, 5});
    Art::AddBigWheel(ground, {{30, 0, -72}, {0, 180, 0}, 4});
    Art::AddProps(ground, Clouds);
}

/// The bank that the rivals' pier runs out from: a beach and a strip of fair, with the big wheel over it.
void BuildBank(SceneObject& lake) {
    SceneObject& bank = lake.AddChild("Bank", {{BankX, Water, 0}});
    Art::Add(bank, Art::Box{{70, 3, 220}, 1.5f}, Flat(Grass), {{-35, 1, 0}});
    Art::Add(bank, Art::Box{{9, 2.4f, 222}, 1.2f}, Flat(Lighter(Wood, 0.45f)), {{-1, 0.5f, 0}});
    constexpr float TentZ[] = {-30, -14, 16, 32};
    for (std::size_t i = 0; i < std::size(TentZ); ++i) {
        Art::AddTent(bank, Festive[i % 4],
                     {{-15 - 5.0f * float(i % 2), 2.5f, TentZ[i]}, {0, 20.0f * float(i), 0}, 4.5f});
    }
    for (const Vec3 place : {Vec3{-9, 2.5f, -44}, Vec3{-10, 2.5f, 2}, Vec3{-22, 2.5f, -22}, Vec3{-20, 2.5f, 46}})
        Art::AddTree(bank, place.z > 0 ? Mint : Grass, {place, {}, 8});
    Art::AddBigWheel(bank, {{-30, 2.5f, 6}, {0, 90, 0}, 9});
    Art::AddBalloons(bank, {Coral, Palette::Sun, Blue}, {{-6, 2.5f, -8}, {}, 4});
}

/// One post on the far side of the rope and an arm over it, so that the post stands behind whatever hangs in the gap.
void BuildGantry(SceneObject& ground, float foot, Color color) {
    constexpr float PostZ = 2.6f;
    Art::AddPole(ground, GantryTop - foot, color, {{GantryX, foot, PostZ}, {}, 1.2f});
    Art::Add(ground, Art::Box{{1, 0.7f, PostZ + 1.4f}, 0.3f}, {Cream, Pattern::Stripes(color, 0.7f, Axis::Forward)},
             {{GantryX, GantryTop, (PostZ - 1.4f) / 2}});
}

void BuildMesa(SceneObject& ground, float side) {
    const Material rock{Lighter(Wood, 0.15f), Pattern::Stripes(Darker(Wood, 0.12f), 1.8f, Axis::Up)};
    Art::Add(ground, Art::Box{{SideLength, 48, MesaWidth}, 2.5f}, rock.Gloss(0.1f),
             {{SideMiddle(side), SideTop - 24, 0}});
    // Sandstone on top, warm enough to stay tan rather than pink in the dusk light, with rust-red pebbles.
    const Color sand = Darker(Mix(Wood, Palette::Sun, 0.5f), 0.08f);
    Art::Add(ground, Art::Box{{SideLength + 0.4f, 0.5f, MesaWidth + 0.4f}, 0.2f},
             Flat(sand, Pattern::Dots(Darker(Mix(Wood, Coral, 0.4f), 0.2f), 3, 0.25f)),
             {{SideMiddle(side), SideTop - 0.2f, 0}});
    for (int i = 0; i < 5; ++i) {
        const float x = SideEdge(side) + side * (6 + 9.0f * float(i));
        Art::AddBulbs(ground, {x, SideTop + 3.2f, -4.4f}, {x + side * 6, SideTop + 3.2f, -4.4f}, 6, 0.14f);
        Art::AddPole(ground, 3.2f, Plum, {{x, SideTop, -4.4f}, {}, 1});
        SceneObject& cactus =
            ground.AddChild("Cactus", {{x + side * 3, SideTop, 3.6f + float(i % 2) * 1.2f}, {}, 1.4f});
        Art::Add(cactus, Art::Capsule{0.5f, 3.6f}, Darker(Mint, 0.15f), {{0, 1.8f, 0}});
        Art::Add(cactus, Art::Capsule{0.32f, 1.6f}, Darker(Mint, 0.15f), {{0.7f, 2.2f, 0}, {0, 0, -40}});
        Art::Add(cactus, Art::Ball{0.2f}, Coral, {{0, 3.65f, 0}});
    }
}

/// Striped buttes close behind the rivals' mesa, lit by a string of bulbs, so that the top of the picture is not bare.
void BuildButtes(SceneObject& canyon) {
    SceneObject& buttes = canyon.AddChild("Buttes", {{LeftEdge - SideLength - 14, 0, 0}});
    struct Butte {
        Vec3 at;
        Vec3 size;
        Color color;
    };
    const Butte Buttes[] = {{{0, -8, -22}, {18, 44, 22}, Lighter(Coral, 0.25f)},
                            {{-10, -4, 6}, {20, 52, 26}, Lighter(Plum, 0.4f)},
                            {{4, -10, 34}, {16, 40, 20}, Lighter(Coral, 0.4f)}};
    for (const Butte& butte : Buttes) {
        const Material rock{butte.color, Pattern::Stripes(Darker(butte.color, 0.1f), 2.4f, Axis::Up)};
        Art::Add(buttes, Art::Box{butte.size, 4}, rock.Matte().NoShadow(), {butte.at});
    }
    Art::AddBulbs(buttes, {2, 18.5f, -30}, {2, 18.5f, 40}, 18, 0.35f);
}

/// The canyon's floor either side of the river: sand banks, boulders and cacti, so that no bare ground shows between
/// the river and the far mesas.
void BuildCanyonFloor(SceneObject& canyon, float river) {
    SceneObject& floor = canyon.AddChild("Floor", {{0, river, 0}});
    for (const float side : Sides) {
        // The river runs along z, across the rope.
        Art::Add(floor, Art::Box{{6, 0.6f, 400}, 0.3f}, Flat(Lighter(Palette::Sun, 0.55f)), {{-1 + side * 15, 0, 0}});
        for (int i = 0; i < 14; ++i) {
            const float z = -110 + 16.0f * float(i) + (side > 0 ? 7 : 0);
            const float x = -1 + side * (30 + 10.0f * float(i % 3));
            const float size = 2.4f + 1.2f * float((i * 7) % 3);
            Art::Add(floor, Art::Ball{size}, Lighter(i % 2 ? Coral : Wood, 0.2f),
                     {{x, size * 0.3f, z}, {}, {1.3f, 0.7f, 1}});
            SceneObject& cactus = floor.AddChild("Cactus", {{x - side * 8, 0, z + 5}, {}, 3.5f});
            Art::Add(cactus, Art::Capsule{0.5f, 3.6f}, Darker(Mint, 0.15f), {{0, 1.8f, 0}});
            Art::Add(cactus, Art::Capsule{0.32f, 1.6f}, Darker(Mint, 0.15f), {{0.7f, 2.2f, 0}, {0, 0, -40}});
        }
    }
}

void BuildFarMesas(SceneObject& canyon) {
    SceneObject& ground = canyon.AddChild("FarMesas", {{0, -10, 0}, {}, 1.7f});
    for (int i = 0; i < 10; ++i) {
        const float angle = Radians(36.0f * float(i) + 15);
        const Vec3 at{std::cos(angle) * 130, -20, std::sin(angle) * 110 + 20};
        const float height = 30 + 14.0f * float(i % 3);
        Art::Add(ground, Art::Box{{46, height * 2, 34}, 6}, Flat(i % 2 ? Lighter(Coral, 0.35f) : Lighter(Plum, 0.45f)),
                 {at, {0, 30.0f * float(i), 0}});
    }
}

}  // namespace

Grounds BuildLake(SceneObject& parent) {
    SceneObject& ground = parent.AddChild("Lake");
    Art::Add(ground, Art::Sheet{{500, 500}},
             Flat(Palette::Sky, Pattern::Stripes(Lighter(Palette::Sky, 0.12f), 3.5f, Axis::Forward)), {{0, Water, 0}});
    for (const float side : Sides) BuildPier(ground, side);
    BuildShore(ground);
    BuildBank(ground);
    BuildGantry(ground, Water, Blue);
    BuildDuck(ground, {-4, Water - 0.2f, -9}, 0);
    BuildDuck(ground, {6, Water - 0.2f, 8}, 0.4f);
    BuildDuck(ground, {-30, Water - 0.2f, 12}, 0.7f);
    return {ground, AddSplash(ground, -1, Water), AddSplash(ground, 1, Water), Water};
}

Grounds BuildCanyon(SceneObject& parent) {
    SceneObject& ground = parent.AddChild("Canyon");
    constexpr float River = -22;
    Art::Add(ground, Art::Sheet{{26, 500}}, Flat(Blue, Pattern::Stripes(Palette::Sky, 1.6f, Axis::Forward)),
             {{-1, River, 0}});
    Art::Add(ground, Art::Sheet{{600, 600}}, Flat(Lighter(Wood, 0.35f)), {{0, River - 0.5f, 0}});
    for (const float side : Sides) BuildMesa(ground, side);
    BuildCanyonFloor(ground, River);
    BuildFarMesas(ground);
    BuildButtes(ground);
    BuildGantry(ground, River, Plum);
    Art::AddBunting(ground, {LeftEdge, 12, 9}, {RightEdge, 12, 9}, 3, 1.2f);
    return {ground, AddSplash(ground, -1, River), AddSplash(ground, 1, River), River};
}

}  // namespace TugOfWar
