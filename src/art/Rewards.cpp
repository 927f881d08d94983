/*
 * Models small prizes out of primitive shapes. Each builder adds one named child to the parent,
 * hangs the shapes on it and returns it, so the caller moves the prize as a whole. Parts that must
 * move by themselves get a child of their own, whose origin is the point they turn or swell about.
 */
#include "art/Rewards.h"

namespace Art {
namespace {

Material Gold() { return Material{Palette::Brass}.Gloss(0.95f); }

}  // namespace

SceneObject& AddKey(SceneObject& parent, std::string name, const Pose& pose) {
    SceneObject& key = parent.AddChild(std::move(name), pose);
    // The ring's centre lies one radius below the origin, so the key turns about the top of its
    // bow.
    Add(key, Ring{0.26f, 0.08f}, Gold(), {{0, -0.26f, 0}, {90, 0, 0}});
    Add(key, Ball{0.09f}, Material{Palette::Coral}.Gloss(0.9f), {{0, -0.26f, -0.02f}});
    Add(key, Cylinder{0.065f, 0.8f}, Gold(), {{0, -0.9f, 0}});
    Add(key, Box{{0.22f, 0.1f, 0.08f}}, Gold(), {{0.1f, -1.15f, 0}});
    Add(key, Box{{0.16f, 0.08f, 0.08f}}, Gold(), {{0.08f, -0.98f, 0}});
    Add(key, Ring{0.09f, 0.04f}, Gold(), {{0, -0.55f, 0}});
    return key;
}

SceneObject& AddBalloon(SceneObject& parent, std::string name, Color color, const Pose& pose) {
    SceneObject& balloon = parent.AddChild(std::move(name), pose);
    // Ball, highlight and knot share this child and the string does not, so scaling "Skin" swells
    // the balloon from its knot and leaves the string as it is.
    SceneObject& skin = balloon.AddChild("Skin");
    const Material rubber = Material{color}.Gloss(1);
    Add(skin, Ball{0.8f}, rubber, {{0, 0.85f, 0}, {}, {1, 1.12f, 1}});
    Add(skin, Ball{0.16f}, Material{Palette::White.WithAlpha(0.8f)}.Glow(0.8f).NoShadow(),
        {{-0.32f, 1.3f, -0.62f}, {}, {0.8f, 1.3f, 0.5f}});
    Add(skin, Cone{0.13f, 0.16f}, Palette::Darker(color), {{0, 0.02f, 0}, {180, 0, 0}});
    Add(balloon, Tube{{{0, 0, 0}, {0.08f, -0.4f, 0}, {-0.06f, -0.8f, 0}, {0.04f, -1.2f, 0}}, 0.015f},
        Material{Palette::White}.NoShadow());
    return balloon;
}

SceneObject& AddChest(SceneObject& parent, std::string name, Color wood, Color bands, const Pose& pose) {
    SceneObject& chest = parent.AddChild(std::move(name), pose);
    const Material timber = Timber(wood, 0.12f, 0.33f);
    const Material metal = Material{bands}.Gloss(0.9f);
    Add(chest, Box{{1.6f, 0.8f, 1.0f}, 0.06f}, timber, {{0, 0.4f, 0}});
    // The bands are 0.04 larger than the box in height and depth, so they stand 0.02 proud and
    // their faces never coincide with the timber's.
    for (const float x : {-0.62f, 0.62f}) Add(chest, Box{{0.14f, 0.84f, 1.04f}, 0.03f}, metal, {{x, 0.4f, 0}});
    Add(chest, Box{{0.3f, 0.36f, 0.08f}, 0.04f}, metal, {{0, 0.62f, -0.52f}});
    Add(chest, Ball{0.06f}, Palette::Ink, {{0, 0.6f, -0.57f}});

    SceneObject& hoard = chest.AddChild("Hoard", {{0, 0.8f, 0}});
    // Scaled to half-sizes of 0.7, 0.175 and 0.4, the glow stays within the box's outline and
    // under the closed lid, which is 0.35 high.
    Add(hoard, Ball{0.5f}, Material{Palette::Sun}.Glow(0.9f).NoShadow(), {{}, {}, {1.4f, 0.35f, 0.8f}});

    // The lid hinges along the back edge, so its parts stand forward of the hinge.
    SceneObject& lid = chest.AddChild("Lid", {{0, 0.8f, 0.5f}});
    // The roll lays the cylinder along x, which turns its own x axis upright. The 0.7 therefore
    // flattens the height, from 0.5 to 0.35, and leaves the depth alone.
    Add(lid, Cylinder{0.5f, 1.62f, 0.06f}, timber, {{0, 0, -0.5f}, {0, 0, 90}, {0.7f, 1, 1}});
    for (const float x : {-0.62f, 0.62f}) {
        Add(lid, Cylinder{0.52f, 0.14f, 0.03f}, metal, {{x, 0, -0.5f}, {0, 0, 90}, {0.72f, 1, 1.02f}});
    }
    return chest;
}

SceneObject& AddPresent(SceneObject& parent, std::string name, const Pose& pose) {
    SceneObject& present = parent.AddChild(std::move(name), pose);
    Add(present, Box{{0.9f, 0.75f, 0.9f}, 0.06f}, {Palette::Coral, Pattern::Dots(Palette::Cream, 0.22f, 0.04f)},
        {{0, 0.375f, 0}});
    Add(present, Box{{0.98f, 0.16f, 0.98f}, 0.04f}, Palette::Coral, {{0, 0.78f, 0}});
    // Two passes a quarter turn apart cross the ribbon over the box. Each band is 0.02 longer than
    // the lid is wide, so it shows on the sides.
    for (const float yaw : {0.0f, 90.0f}) {
        Add(present, Box{{0.16f, 0.9f, 1.0f}, 0.02f}, Material{Palette::Sun}.Gloss(0.9f), {{0, 0.42f, 0}, {0, yaw, 0}});
        Add(present, Ring{0.16f, 0.05f}, Material{Palette::Sun}.Gloss(0.9f), {{0.12f, 0.95f, 0}, {0, yaw, 60}});
        Add(present, Ring{0.16f, 0.05f}, Material{Palette::Sun}.Gloss(0.9f), {{-0.12f, 0.95f, 0}, {0, yaw, -60}});
    }
    return present;
}

SceneObject& AddCoins(SceneObject& parent, const Pose& pose) {
    SceneObject& coins = parent.AddChild("Coins", pose);
    for (int i = 0; i < 4; ++i) {
        // Coins 0.07 thick rise in steps of 0.08, which leaves a gap of 0.01, and every second one
        // is shifted by 0.03.
        Add(coins, Cylinder{0.25f, 0.07f, 0.03f}, Gold(), {{0.03f * float(i % 2), 0.08f * float(i), 0}});
    }
    return coins;
}

}  // namespace Art
