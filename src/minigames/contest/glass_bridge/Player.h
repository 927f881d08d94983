#pragma once

#include "minigames/common/Game.h"

namespace GlassBridge {

enum class Step { Left, Right };

/// Hands on every touch of the screen that the followed finger makes.
class GlassBridgeInputManager final : public PlayerInputBase {
public:
    Event<const PointerEvent&> OnSelected;
    Event<const PointerEvent&> OnDrag;
    Event<const PointerEvent&> OnRelease;

private:
    void OnObjectSelected(const PointerEvent& event) override { OnSelected(event); }
    void OnObjectDragged(const PointerEvent& event) override { OnDrag(event); }
    void OnObjectReleased(const PointerEvent& event) override { OnRelease(event); }
};

struct PlayerSetup {
    Ref<Engine::Animator> Animator;
    /// What marks the contestant as the player's; it stays behind when the body falls limp.
    Ref<SceneObject> _playerMark;
};

/// The contestant on the bridge: a tap on either half of the screen asks for a hop to that side of the next row.
class GlassBridgePlayerController final : public ComponentWith<PlayerSetup> {
public:
    using ComponentWith::ComponentWith;
    using PlayerSetup::Animator;

    void Initialize(GlassBridgeInputManager& inputManager);
    /// Taps no longer reach it.
    void Dispose();
    void ActivateRagDoll();
    void PlayStepAnim(Step step);
    void Select(const PointerEvent& event);

    /// Taps are heard only while it is set.
    bool IsEnabled = false;
    Event<Step> StepTaken;

private:
    std::vector<Ref<Body>> _rigidbodies;
    Ref<GlassBridgeInputManager> _inputManager;
};

using Player = GlassBridgePlayerController;
using Input = GlassBridgeInputManager;

}  // namespace GlassBridge
