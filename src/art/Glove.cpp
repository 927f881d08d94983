/*
 * Builds a fist round a paintbrush as a tree of objects. The root keeps the caller's pose, while
 * "Glove" below it carries the brush, its tip point and the fist, so a clip that moves "Glove"
 * moves them together. The brush hangs on the glove and not on the fist, which keeps it out of the
 * fist's 1.25 scale and lets it end exactly at BrushTip.
 */
#include "art/Glove.h"

namespace Art {
namespace {

using namespace Palette;

constexpr float Knuckle = 0.085f;

/// A finger that wraps the front of the handle in two joints, lying along x at its height on the fist.
void AddFinger(SceneObject& fist, const Material& cloth, float height, float length) {
    SceneObject& root = fist.AddChild("Finger", {{-0.17f, height, 0.13f}, {0, 0, -90}});
    // A capsule's length includes its round ends, so this offset puts the middle of the lower end
    // on the pivot. For a length of 0.34 the next joint then sits at 0.17, the middle of the upper
    // end, and the finger can bend there without a gap.
    Add(root, Capsule{Knuckle, length}, cloth, {{0, length / 2 - Knuckle, 0}});
    SceneObject& joint = root.AddChild("Joint", {{0, length - 2 * Knuckle, 0}, {0, -70, 0}});
    Add(joint, Capsule{Knuckle * 0.95f, length * 0.75f}, cloth, {{0, length * 0.37f - Knuckle, 0}});
}

void AddBrush(SceneObject& glove) {
    const Vec3 top{0, 0.55f, -0.06f};
    const float length = Distance(top, BrushTip);
    SceneObject& brush = glove.AddChild("Brush", {top});
    // Turns the brush's own down axis onto the line to the tip, so its parts need only a distance
    // along -y. The bristles start at 0.4 - length and reach 0.4 further, which ends them at
    // BrushTip.
    brush.SetLocalRotation(TurnFromTo(-Axis::Up, Normalized(BrushTip - top)));
    const float handle = length - 0.55f;
    Add(brush, Cylinder{0.07f, handle, 0.03f}, Timber(Darker(Coral, 0.1f), 0.1f), {{0, -handle / 2, 0}});
    Add(brush, Cylinder{0.085f, 0.2f, 0.03f}, Brass, {{0, -handle, 0}});
    Add(brush, "Bristles", Lathe{{{0, -0.4f}, {0.07f, -0.33f}, {0.11f, -0.14f}, {0.09f, 0}, {0, 0}}, true}, Cream,
        {{0, -length + 0.4f, 0}});
    glove.AddChild("Tip", {BrushTip});
}

}  // namespace

SceneObject& AddBrushGlove(SceneObject& parent, std::string name, Color cuff, Color sleeve, const Pose& pose) {
    SceneObject& root = parent.AddChild(std::move(name), pose);
    root.AddChild("Anchor");
    SceneObject& glove = root.AddChild("Glove");
    const Material cloth = Material{White}.Gloss(0.3f);
    AddBrush(glove);

    SceneObject& fist = glove.AddChild("Fist", {{0, 0.34f, -0.02f}, {}, 1.25f});
    Add(fist, Ball{0.26f}, cloth, {{0, 0.02f, -0.1f}, {}, {1.05f, 1.15f, 0.95f}});
    // The fingers are 0.14 apart but 0.17 thick, so they press together without gaps.
    for (int i = 0; i < 4; ++i) AddFinger(fist, cloth, 0.2f - 0.14f * float(i), i == 3 ? 0.3f : 0.34f);
    SceneObject& thumb = fist.AddChild("Thumb", {{0.2f, 0.18f, 0.02f}, {40, 0, -25}});
    Add(thumb, Capsule{0.09f, 0.34f}, cloth, {{0, 0.1f, 0}});

    SceneObject& wrist = fist.AddChild("Wrist", {{0, 0.14f, -0.28f}, {-62, 0, 0}});
    Add(wrist, Cylinder{0.19f, 0.3f, 0.08f}, cloth, {{0, 0.1f, 0}});
    Add(wrist, Ring{0.25f, 0.1f}, cuff, {{0, 0.28f, 0}});
    Add(wrist, Cylinder{0.26f, 0.45f, 0.1f}, {cuff, Pattern::Stripes(Lighter(cuff, 0.5f), 0.07f, Axis::Up)},
        {{0, 0.55f, 0}});
    Add(wrist, Capsule{0.21f, 3.2f}, sleeve, {{0, 2.3f, 0}});
    return root;
}

}  // namespace Art
