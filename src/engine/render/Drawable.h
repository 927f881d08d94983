#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Roster.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Takes what a drawable wants drawn in this picture.
class DrawList {
public:
    /// The shape's meshes and the material's picture must outlive the picture.
    virtual void Add(const Shape& shape, const Material& material, const Mat4& placement, float opacity) = 0;

protected:
    ~DrawList() = default;
};

/// A component that shows meshes to the cameras whose mask has its object's layer.
class Drawable : public Component {
public:
    Drawable() { All().Join(*this); }

    /// Must change nothing: a game plays the same whether it is drawn or not.
    virtual void Draw(DrawList& list) const = 0;

    static Roster<Drawable>& All() {
        static Static<Roster<Drawable>> all;
        return *all;
    }
};

}  // namespace Engine
