#pragma once

#include "engine/canvas/UiRect.h"
#include "engine/render/Texture.h"

namespace Engine {

/// How much of a graphic shows: a bar that grows from one side, or a dial that sweeps from the top.
struct Fill {
    enum class Way { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

    float amount = 1;
    Way way = Way::FromLeft;
};

/// One rectangle of a canvas as the renderer wants it.
struct Quad {
    enum class Kind { Shape, Picture, Glyph };

    Kind kind = Kind::Shape;
    Rect rect;
    Rect uv{{0, 0}, {1, 1}};
    const Texture* picture = nullptr;
    Color color;
    Color outline;
    float outlineWidth = 0;  ///< For a glyph, how far it is grown, in units of its distance field.
    float radius = 0;
    float lip = 0;
    float shine = 0;
    float blur = 0;
    Fill fill;
};

/// Takes a graphic's quads, given in its object's space.
class QuadList {
public:
    virtual void Add(const Quad& quad) = 0;
    /// The placement of the quads that follow, in the world; it starts as the graphic's own.
    virtual void SetPlacement(const Mat4& placement) = 0;

protected:
    ~QuadList() = default;
};

/// Something that a canvas shows in its object's `UiRect`. Parents are drawn before children, siblings in order.
class Graphic : public Component {
public:
    /// Takes touches, and keeps them from whatever is behind it, even when it is invisible.
    bool touchable = false;

    virtual void Draw(QuadList& quads) const = 0;
    UiRect& GetRect() const { return *_rect; }

private:
    void OnPlaced() override { _rect = Object().Get<UiRect>(); }

    Ref<UiRect> _rect;
};

/// An invisible graphic that takes touches.
class TouchArea final : public Graphic {
public:
    TouchArea() { touchable = true; }

    void Draw(QuadList&) const override {}
};

}  // namespace Engine
