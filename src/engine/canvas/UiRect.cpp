/*
 * Works out each rectangle's size and origin from its parent's rectangle and passes changes down
 * the tree. The setters store a value and then place the object again, so size and origin never
 * lag behind them.
 */
#include "engine/canvas/UiRect.h"

namespace Engine {

void UiRect::SetSize(Vec2 sizeDelta) {
    _sizeDelta = sizeDelta;
    OnPlaced();
}

void UiRect::SetAnchor(Anchor anchor) {
    _anchor = anchor;
    OnPlaced();
}

void UiRect::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    OnPlaced();
}

bool UiRect::Contains(Vec3 worldPoint) const {
    const Vec3 scale = Object().WorldScale();
    return scale.x * scale.y != 0 && LocalRect().Contains(Vec2{Object().ToLocal(worldPoint)});
}

void UiRect::OnPlaced() {
    const auto* parent = Object().Parent()->Find<UiRect>();
    const Rect around = parent ? parent->LocalRect() : Rect{};
    const Rect span{around.At(_anchor.min), around.At(_anchor.max)};
    // A point anchor has no span, so the delta is the whole size; stretched over 200 with a delta
    // of -20, it is 180.
    _size = span.Size() + _sizeDelta;
    Object().SetOrigin(span.At(_pivot));
    // Children come last because they read this rectangle's new size.
    for (int i = 0; i < Object().ChildCount(); ++i) {
        if (auto* child = Object().Child(i).Find<UiRect>()) child->OnPlaced();
    }
}

SceneObject& AddRect(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& object = parent.AddChild(std::move(name), {.position = {place.position, 0}});
    object.Add<UiRect>(place);
    return object;
}

}  // namespace Engine
