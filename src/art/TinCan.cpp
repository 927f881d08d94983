/*
 * Builds a tin from a striped cylinder, two rim bands and a top ring, all in proportion to its
 * size.
 */
#include "art/TinCan.h"

namespace Art {

SceneObject& AddTinCan(SceneObject& parent, std::string name, int look, const Pose& pose, TinSize size) {
    using namespace Engine::Shapes;
    SceneObject& can = parent.AddChild(std::move(name), pose);
    // The remainder keeps any `look` inside the list: with five labels, 7 picks entry 2.
    const auto& [label, stripe] = TinLabels[std::size_t(look) % std::size(TinLabels)];
    const Material tin = Material{Palette::Lighter(Palette::Sky, 0.55f)}.Gloss(1);
    const auto [radius, height] = size;
    Add(can, Cylinder{radius, height, 0.04f * height}, {label, Pattern::Stripes(stripe, 0.08f * height, Axis::Up)},
        {{0, height / 2, 0}});
    // The bands are 1% wider than the label, so they stand out from it.
    Add(can, Cylinder{radius * 1.01f, height * 0.12f, 0.02f * height}, tin, {{0, height * 0.08f, 0}});
    Add(can, Cylinder{radius * 1.01f, height * 0.12f, 0.02f * height}, tin, {{0, height * 0.92f, 0}});
    Add(can, Ring{radius * 0.96f, 0.03f * height}, tin, {{0, height, 0}});
    return can;
}

}  // namespace Art
