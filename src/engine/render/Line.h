#pragma once

#include "engine/render/Drawable.h"

namespace Engine {

struct LineSetup {
    std::vector<Vec3> points;
    float width = 0.1f;
    Material material;
    bool local = false;  ///< The points are in the object's space and not the world's.
};

/// A round cord through points that may change every frame: a rope, a beam, an aiming arc.
class Line final : public ComponentWith<LineSetup, Drawable> {
public:
    explicit Line(LineSetup setup = {});

    using LineSetup::material;
    using LineSetup::points;
    using LineSetup::width;

    void Draw(DrawList& list) const override;

private:
    Shape _segment;
};

}  // namespace Engine
