#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/scene/Roster.h"
#include "engine/scene/View.h"

namespace Engine {

/// Shows the graphics below its object over the whole screen. Keep the objects above it unmoved and unscaled.
class Canvas final : public View {
public:
    explicit Canvas(int order) : order(order) {}

    int order;

    int Order() const override { return order; }
    ScreenHit HitAt(Vec2 screenPoint) const override;
};

/// Shows the graphics at and below its object in space, readable from its back (-z): signs, sprites and 3D text.
class WorldCanvas final : public Component {
public:
    explicit WorldCanvas(bool facesCamera = false) : facesCamera(facesCamera) { All().Join(*this); }

    bool facesCamera;
    bool alwaysOnTop = false;

    static Roster<WorldCanvas>& All();
};

Canvas& AddCanvas(SceneObject& parent, std::string name, int order);
/// A canvas in space whose graphics are laid out in pixels, a hundred to a world unit at scale 1.
WorldCanvas& AddWorldCanvas(SceneObject& parent, std::string name, Pose pose = {}, Vec2 size = {});

/// Hands `visitor` the running graphics of the canvas at `root`, bottom first. A canvas inside it keeps its own.
void VisitGraphics(SceneObject& root, const std::function<void(Graphic&)>& visitor);
/// The topmost touchable graphic of that canvas at a point of its plane, or null.
SceneObject* TopmostGraphic(SceneObject& root, Vec3 worldPoint);

}  // namespace Engine
