#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// The part of its parent's rectangle that a rectangle hangs on, in fractions: a point, or a span that it stretches
/// with.
struct Anchor {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    static Anchor At(float x, float y) { return {{x, y}, {x, y}}; }
    static const Anchor Centre, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight, Stretch;
};

inline const Anchor Anchor::Centre = At(0.5f, 0.5f), Anchor::Top = At(0.5f, 1), Anchor::Bottom = At(0.5f, 0),
                    Anchor::Left = At(0, 0.5f), Anchor::Right = At(1, 0.5f), Anchor::TopLeft = At(0, 1),
                    Anchor::TopRight = At(1, 1), Anchor::BottomLeft = At(0, 0), Anchor::BottomRight = At(1, 0),
                    Anchor::Stretch{{0, 0}, {1, 1}};

/// Where a rectangle sits on a canvas, in pixels.
struct Place {
    Anchor anchor;
    Vec2 position;  ///< Of the pivot, from the anchor.
    Vec2 size;      ///< Added to the anchor's span.
    Vec2 pivot{0.5f};

    /// Covers the parent.
    static Place Fill() { return {.anchor = Anchor::Stretch}; }
};

/// Gives an object a rectangle, anchored in its parent's. The object's local position is its offset from the anchor,
/// so tweens and clips move it like any other.
class UiRect final : public Component {
public:
    explicit UiRect(const Place& place = {}) : _anchor(place.anchor), _sizeDelta(place.size), _pivot(place.pivot) {}

    Vec2 Position() const { return Vec2{Object().LocalPosition()}; }
    void SetPosition(Vec2 position) { Object().SetLocalPosition({position, 0}); }
    Vec2 Size() const { return _size; }
    /// What is added to the anchor's span: for a point anchor, the size.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSize(Vec2 sizeDelta);
    void SetAnchor(Anchor anchor);
    void SetPivot(Vec2 pivot);

    /// In the object's own space.
    Rect LocalRect() const { return {-_pivot * _size, (1.0f - _pivot) * _size}; }
    /// On a screen canvas, world points are screen points.
    Vec3 WorldCentre() const { return Object().ToWorld({LocalRect().Centre(), 0}); }
    bool Contains(Vec3 worldPoint) const;

private:
    void OnPlaced() override;

    Anchor _anchor;
    Vec2 _sizeDelta;
    Vec2 _pivot;
    Vec2 _size;
};

/// A new child with a rectangle. With nothing drawn on it, it is a group.
SceneObject& AddRect(SceneObject& parent, std::string name, const Place& place = Place::Fill());

}  // namespace Engine
