#include "engine/canvas/Canvas.h"

#include "engine/render/Screen.h"

namespace Engine {

ScreenHit Canvas::HitAt(Vec2 screenPoint) const {
    return {.object = TopmostGraphic(Object(), {screenPoint, 0}), .point = {screenPoint, 0}};
}

Roster<WorldCanvas>& WorldCanvas::All() {
    static Static<Roster<WorldCanvas>> all;
    return *all;
}

Canvas& AddCanvas(SceneObject& parent, std::string name, int order) {
    return AddRect(parent, std::move(name), {.anchor = Anchor::BottomLeft, .size = Screen::Size, .pivot = {0, 0}})
        .Add<Canvas>(order);
}

WorldCanvas& AddWorldCanvas(SceneObject& parent, std::string name, Pose pose, Vec2 size) {
    constexpr float UnitsPerPixel = 0.01f;
    pose.scale = pose.scale * UnitsPerPixel;
    SceneObject& object = AddRect(parent, std::move(name), {.size = size});
    object.SetPose(pose);
    return object.Add<WorldCanvas>();
}

void VisitGraphics(SceneObject& root, const std::function<void(Graphic&)>& visitor) {
    root.ForEach<Graphic>([&](Graphic& graphic) {
        if (graphic.IsRunning()) visitor(graphic);
    });
    for (int i = 0; i < root.ChildCount(); ++i) {
        SceneObject& child = root.Child(i);
        if (child.IsActive() && !child.Find<Canvas>() && !child.Find<WorldCanvas>()) VisitGraphics(child, visitor);
    }
}

SceneObject* TopmostGraphic(SceneObject& root, Vec3 worldPoint) {
    SceneObject* topmost = nullptr;
    VisitGraphics(root, [&topmost, &worldPoint](Graphic& graphic) {
        if (graphic.touchable && graphic.GetRect().Contains(worldPoint)) topmost = &graphic.Object();
    });
    return topmost;
}

}  // namespace Engine
