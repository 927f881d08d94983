/*
 * Moves the object by the world distance that a holding finger covers at the object's own depth.
 * OnFinger hears the finger changes; Holds decides whether a finger counts and remembers it in
 * _fingers until it lifts or DropFingers moves it to _dropped, which refuses it until a new press.
 */
#include "engine/input/DragTranslate.h"

#include "engine/input/FingerSelection.h"
#include "engine/render/Camera.h"

namespace Engine {

DragTranslate::DragTranslate(DragTranslateSetup setup) : ComponentWith(std::move(setup)) {
    Input::FingerChanged().Add(this, &DragTranslate::OnFinger);
}

void DragTranslate::DropFingers() {
    _dropped.insert(_dropped.end(), _fingers.begin(), _fingers.end());
    _fingers.clear();
}

void DragTranslate::OnFinger(const Finger& finger) {
    const int id = finger.pointer.id;
    if (finger.phase == TouchPhase::Began) std::erase(_dropped, id);
    if (finger.IsLifted()) {
        // Lifts are handled before the IsRunning test, so a finger that lifts while this is
        // disabled isn't still remembered when its id comes back.
        std::erase(_fingers, id);
        std::erase(_dropped, id);
        return;
    }
    if (finger.phase != TouchPhase::Moved || !IsRunning() || !Holds(finger)) return;
    const Camera* camera = Lens();
    if (!camera) return;
    const float depth = camera->WorldToScreen(Object().Position()).z;
    if (depth <= 0) return;
    // With the finger at x 100 and a delta of 10, the object moves by the world distance between x
    // 90 and x 100.
    const Vec2 before = finger.pointer.position - finger.pointer.delta;
    Object().Move(camera->ScreenToWorld({finger.pointer.position, depth}) - camera->ScreenToWorld({before, depth}));
}

bool DragTranslate::Holds(const Finger& finger) {
    const int id = finger.pointer.id;
    if (std::ranges::find(_dropped, id) != _dropped.end()) return false;
    if (std::ranges::find(_fingers, id) != _fingers.end()) return true;
    const auto* selectable = Object().Find<FingerSelectable>();
    const SceneObject* pressed = finger.pointer.hitAtPress.Get();
    const bool takes = selectable ? selectable->SelectingFinger() == id : pressed && pressed->IsWithin(Object());
    if (takes) _fingers.push_back(id);
    return takes;
}

const Camera* DragTranslate::Lens() const {
    if (camera) return camera.Get();
    std::vector<View*> views;
    View::Collect(views);
    // Goes from the last view collected to the first, passing over cameras that have a target set.
    for (auto view = views.rbegin(); view != views.rend(); ++view) {
        const auto* found = dynamic_cast<const Camera*>(*view);
        if (found && !found->target && found->mask.Has(Object().GetLayer())) return found;
    }
    return nullptr;
}

}  // namespace Engine
