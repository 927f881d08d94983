#pragma once

#include <string>

#include "engine/canvas/Graphic.h"

namespace Engine {

enum class Align { Left, Centre, Right };

struct LabelSetup {
    std::string text;
    float size = 60;  ///< The em, in the canvas's pixels.
    Color color;
    Color outline;
    float outlineWidth = 0;  ///< As a fraction of the size, up to 0.18.
    float drop = 0;          ///< How far the outline hangs below the letters, as a fraction of the size.
    Align align = Align::Centre;
    bool wraps = false;    ///< Breaks lines at spaces to keep within its rectangle.
    bool fromTop = false;  ///< Starts at the top of its rectangle and not in the middle.
};

/// UTF-8 text. When it is wider than a rectangle that has a width, it shrinks to fit.
class Label final : public Graphic, public LabelSetup {
public:
    using Setup = LabelSetup;

    explicit Label(LabelSetup setup = {}) : LabelSetup(std::move(setup)) {}

    void Draw(QuadList& quads) const override;

private:
    struct TextLine {
        std::u32string characters;
        float width = 0;  ///< In ems.
    };

    const std::vector<TextLine>& Lines() const;
    void DrawPass(QuadList& quads, Color ink, float growth, float sink) const;

    mutable std::vector<TextLine> _lines;
    mutable std::string _linesText;
    mutable float _linesRoom = 0;
};

}  // namespace Engine
