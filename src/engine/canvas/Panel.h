#pragma once

#include "engine/canvas/Graphic.h"

namespace Engine {

struct PanelSetup {
    Color color;
    float radius = 0;  ///< Of the corners; anything large makes a pill or a disc.
    Color outline;
    float outlineWidth = 0;
    float lip = 0;    ///< The height of a darker edge along the bottom.
    float shine = 0;  ///< How much lighter the top is, from 0 to 1.
    float blur = 0;   ///< Fades the edge over this width, for shadows and glows.
    Fill fill;
};

/// A rounded rectangle that stays crisp at any size.
class Panel final : public Graphic, public PanelSetup {
public:
    using Setup = PanelSetup;

    explicit Panel(const PanelSetup& setup = {}) : PanelSetup(setup) {}

    void Draw(QuadList& quads) const override {
        quads.Add({.rect = GetRect().LocalRect(),
                   .color = color,
                   .outline = outline,
                   .outlineWidth = outlineWidth,
                   .radius = radius,
                   .lip = lip,
                   .shine = shine,
                   .blur = blur,
                   .fill = fill});
    }
};

}  // namespace Engine
