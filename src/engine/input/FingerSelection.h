#pragma once

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Lets a finger pick its object: by its colliders in space, or by its graphics on a canvas.
/// Only a `FingerSelector` selects it; it stays selected until that finger lifts.
class FingerSelectable final : public Component, public PointerReceiver {
public:
    bool IsSelected() const { return _finger != NoFinger; }
    /// The id of the finger that holds it, or -1.
    int SelectingFinger() const { return _finger; }
    void Select(int finger);
    void Deselect();

    Event<> Selected;
    Event<> Deselected;

private:
    static constexpr int NoFinger = -1;

    void OnDisable() override { Deselect(); }

    int _finger = NoFinger;
};

/// Selects the selectable under each finger that comes down, and deselects it when that finger lifts.
/// While it is disabled it selects nothing new, and what it holds is let go.
class FingerSelector final : public Component {
public:
    FingerSelector();

    /// Those it holds now, oldest first.
    std::vector<Ref<FingerSelectable>> Selection() const;
    void DeselectAll();

    Event<FingerSelectable&> Selected;
    Event<FingerSelectable&> Deselected;

private:
    void OnDisable() override { DeselectAll(); }
    void OnFinger(const Finger& finger);
    void Let(FingerSelectable& selectable);

    std::vector<Ref<FingerSelectable>> _held;
};

}  // namespace Engine
