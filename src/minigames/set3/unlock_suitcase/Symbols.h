#pragma once

#include "minigames/common/Game.h"

namespace UnlockSuitcase {

NAMED_ENUM(Shapes, Square, Triangle, Circle)
NAMED_ENUM(ShapeColors, Red, Blue, Green)

/// One symbol of a code: a shape in a colour.
struct ShapeWrapper {
    Shapes Shape = Shapes::Square;
    ShapeColors Color = ShapeColors::Red;

    friend bool operator==(const ShapeWrapper&, const ShapeWrapper&) = default;
};

struct ButtonSetup {
    ShapeWrapper _shape;
};

/// A symbol on a wheel or on the card, which knows what it shows.
class UnlockSuitcaseButton final : public ComponentWith<ButtonSetup> {
public:
    using ComponentWith::ComponentWith;

    const ShapeWrapper& GetShapeWrapper() const { return _shape; }
    /// Shows `shape`: its own picture of that shape, in `paint`, and none of the others.
    void Initialize(const ShapeWrapper& shape, Color paint);
};

}  // namespace UnlockSuitcase
