#pragma once

#include "minigames/common/Game.h"

namespace MiniGames::SimonMemory_Minigame::SimonMemoryScripts {

struct StartButtonSetup {
    Ref<SceneObject> _cap;  ///< What travels down.
    float _pressDepth = 0.1f;
    Ref<Model> _meshRenderer;  ///< The cap's paint: dark while it is down.
    Color _up;                 ///< Its paint while it is up,
    Color _down;               ///< and while it is down.
    Ref<SceneObject> _text;    ///< Its sign, hidden while it is down.
};

/// The red button that plays the next sequence. Its own press disables it, so it stays down until the first stage
/// is done.
class StartButton final : public ComponentWith<StartButtonSetup, PlayerInputBase> {
public:
    using ComponentWith::ComponentWith;

    bool Disabled = false;
    /// Touches reach the button at all: the booth's pointer ray is on.
    bool Reachable = true;
    void LiftUp();

    Event<> OnPressed;
    Event<> OnFingerUp;

private:
    void OnCreate() override;
    void InitOnActivate() override { MultiTouchSupport = false; }
    void OnObjectSelected(const PointerEvent&) override;
    void OnObjectReleased(const PointerEvent&) override;

    Vec3 _initialPosition{};
};

}  // namespace MiniGames::SimonMemory_Minigame::SimonMemoryScripts
