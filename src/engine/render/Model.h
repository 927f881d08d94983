#pragma once

#include "engine/render/Drawable.h"

namespace Engine {

/// Shows one shape at its object.
class Model final : public Drawable {
public:
    Model(Shape shape, Material material) : shape(std::move(shape)), material(std::move(material)) {}

    Shape shape;
    Material material;

    void Draw(DrawList& list) const override { list.Add(shape, material, Object().Matrix(), Object().WorldOpacity()); }
};

}  // namespace Engine
