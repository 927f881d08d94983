#pragma once

#include "minigames/set3/tilt_maze/Input.h"

namespace TiltMaze {

struct StickLookSetup {
    Ref<TiltMaze_InputManager> _input;
    Ref<UiRect> _base;  ///< The ring that shows the stick's centre, anchored at the canvas's bottom left.
    Ref<UiRect> _knob;  ///< Its child that follows the finger.
};

/// Shows the floating stick under the finger while it is down.
class StickLook final : public ComponentWith<StickLookSetup> {
public:
    using ComponentWith::ComponentWith;

private:
    void OnFirstFrame() override;
    void Show();
    void Follow(Vec3 ratio);
    void Hide() { _base->Object().SetActive(false); }
};

}  // namespace TiltMaze
