/*
 * Puts together the scenery round the table from simple shapes and hands back the host, already
 * waving, so that the caller can go on driving its animator. Heights are mostly measured from
 * `Floor` and `TableTop`, and the depth of the pleats and awning from `BackWall`, so moving one of
 * these constants carries the parts built on it along.
 */
#include "minigames/set3/xox/Booth.h"

#include "art/Peg.h"
#include "art/Props.h"

namespace XoX {
namespace {

using namespace Palette;

constexpr float Floor = -3.1f;
constexpr float TableTop = -0.2f;
constexpr float BackWall = 11;

void BuildTable(SceneObject& booth) {
    // Lowered by half the 0.5 thickness, which brings the upper face level with `TableTop`.
    Art::Add(booth, Art::Box{{16, 0.5f, 7.2f}, 0.12f}, Art::Timber(Wood, 0.22f, 1.6f).Gloss(0.25f),
             {{0, TableTop - 0.25f, -1.6f}});
    Art::Add(booth, Art::Box{{16.2f, 0.24f, 0.4f}, 0.1f}, Darker(Wood, 0.25f), {{0, TableTop - 0.3f, 2.1f}});
}

void BuildWalls(SceneObject& booth) {
    Art::Add(booth, Art::Sheet{{60, 40}},
             Material{Lighter(Wood, 0.3f), Pattern::Wood(Wood, 0.5f, 2)}.Matte().NoShadow(), {{0, Floor, 8}});
    constexpr int Pleats = 22;
    for (int i = 0; i < Pleats; ++i) {
        // Centres the row on x = 0: with 22 pleats, i = 0 gives -10.5 * 1.4 = -14.7 and i = 21
        // gives +14.7.
        const float x = (float(i) - (Pleats - 1) / 2.0f) * 1.4f;
        const Color color = i % 2 ? Cream : Lighter(Palette::Sky, 0.25f);
        Art::Add(booth, Art::Cylinder{0.78f, 16, 0.1f}, Material{color}.Gloss(0.2f).NoShadow(),
                 {{x, Floor + 8, BackWall + 0.3f * float(i % 2)}});
    }
    for (int i = 0; i < Pleats; ++i) {
        // The same spacing as the pleats, so that each ball lines up with the pleat of its index.
        const float x = (float(i) - (Pleats - 1) / 2.0f) * 1.4f;
        Art::Add(booth, Art::Ball{0.75f}, Material{i % 2 ? Cream : Coral}.NoShadow(),
                 {{x, 6.4f, BackWall - 1.2f}, {}, {1, 0.75f, 0.5f}});
    }
    Art::Add(booth, Art::Box{{32, 1.2f, 0.6f}, 0.2f}, Material{Coral, Pattern::Stripes(Cream, 0.7f)}.NoShadow(),
             {{0, 7.1f, BackWall - 1.2f}});
    Art::AddBunting(booth, {-9, 4.6f, BackWall - 2}, {9, 4.6f, BackWall - 2}, 1.4f, 0.8f);
}

void BuildCounter(SceneObject& booth) {
    const float z = 8.6f;
    Art::Add(booth, Art::Box{{18, 2.4f, 1.4f}, 0.15f},
             Material{Cream, Pattern::Gingham(Lighter(Coral, 0.1f), 0.45f)}.Gloss(0.2f), {{0, Floor + 1.2f, z}});
    Art::Add(booth, Art::Box{{18.4f, 0.36f, 1.8f}, 0.14f}, Plum, {{0, Floor + 2.55f, z}});
    // The slab is 1.8 deep, so its edge lies 0.9 from `z`; at 0.92 the bulbs stand just proud of
    // it.
    Art::AddBulbs(booth, {-8.6f, Floor + 2.55f, z - 0.92f}, {8.6f, Floor + 2.55f, z - 0.92f}, 24, 0.1f);
}

void BuildBalloons(SceneObject& booth) {
    Art::AddBalloons(booth, {Mint, Palette::Sun, Coral}, {{-4.6f, Floor + 2.4f, 7.2f}, {}, 1.5f});
    Art::AddBalloons(booth, {Coral, Blue, Mint}, {{4.8f, Floor + 2.4f, 7.4f}, {0, 40, 0}, 1.5f});
}

Art::Peg& BuildHost(SceneObject& booth) {
    Art::Peg& host =
        Art::AddPeg(booth, "Host", {Mint, Art::Hat::TopHat, Plum}, {{0, Floor + 0.5f, 3.2f}, {0, 180, 0}, 2.3f});
    host.GetAnimator().SetTrigger(Art::PegKey::Wave);
    return host;
}

}  // namespace

Art::Peg& BuildBooth(SceneObject& root) {
    SceneObject& booth = root.AddChild("Booth");
    BuildTable(booth);
    BuildWalls(booth);
    BuildCounter(booth);
    BuildBalloons(booth);
    // The host hangs from the root, not from the booth like the rest, so changes to the booth
    // object leave it alone.
    return BuildHost(root);
}

}  // namespace XoX
