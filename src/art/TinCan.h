#pragma once

#include "art/Parts.h"

namespace Art {

/// A tin's label: its paint and the stripes round it.
struct TinLabel {
    Color label;
    Color stripe;
};

/// Labels that each differ from the next, for a row or a stack of tins.
inline constexpr TinLabel TinLabels[] = {{Palette::Coral, Palette::Cream},
                                         {Palette::Mint, Palette::White},
                                         {Palette::Blue, Palette::Sun},
                                         {Palette::Sun, Palette::Coral},
                                         {Palette::Plum, Palette::Mint}};

/// The size of a tin.
struct TinSize {
    float radius = 0.75f;
    float height = 2;
};

/// A tin with rolled rims and a striped label, standing on its object's origin; `look` picks its label from
/// `TinLabels`, round the list. It has no collider: the game gives it what it needs.
SceneObject& AddTinCan(SceneObject& parent, std::string name, int look, const Pose& pose, TinSize size = {});

}  // namespace Art
