/*
 * Ties a selectable object to the finger that pressed it until that finger lifts. FingerSelector
 * hears the finger changes, looks for a selectable from the pressed object upwards and keeps it in
 * _held; Let undoes this and raises the Deselected events of both.
 */
#include "engine/input/FingerSelection.h"

namespace Engine {

void FingerSelectable::Select(int finger) {
    if (IsSelected() || !IsRunning()) return;
    _finger = finger;
    Selected();
}

void FingerSelectable::Deselect() {
    if (!IsSelected()) return;
    _finger = NoFinger;
    Deselected();
}

FingerSelector::FingerSelector() { Input::FingerChanged().Add(this, &FingerSelector::OnFinger); }

std::vector<Ref<FingerSelectable>> FingerSelector::Selection() const {
    std::vector<Ref<FingerSelectable>> held;
    for (const auto& each : _held) {
        // An entry can outlive its object, or its selection when the selectable was disabled on
        // its own, so both are tested.
        if (each && each->IsSelected()) held.push_back(each);
    }
    return held;
}

void FingerSelector::DeselectAll() {
    // Selection returns a copy, which this loop needs because Let erases from _held.
    for (const auto& each : Selection()) Let(*each);
    _held.clear();
}

void FingerSelector::OnFinger(const Finger& finger) {
    if (finger.phase == TouchPhase::Began && IsRunning()) {
        SceneObject* under = finger.pointer.hitAtPress.Get();
        FingerSelectable* selectable = under ? under->FindInParents<FingerSelectable>() : nullptr;
        if (!selectable || selectable->IsSelected() || !selectable->IsRunning()) return;
        selectable->Select(finger.pointer.id);
        _held.emplace_back(*selectable);
        Selected(*selectable);
    } else if (finger.IsLifted()) {
        for (const auto& each : Selection()) {
            if (each->SelectingFinger() == finger.pointer.id) Let(*each);
        }
    }
}

void FingerSelector::Let(FingerSelectable& selectable) {
    std::erase_if(_held, [&](const auto& each) { return !each || each.Get() == &selectable; });
    selectable.Deselect();
    Deselected(selectable);
}

}  // namespace Engine
