#pragma once

#include "minigames/common/Touch.h"

namespace GlassBridge {

enum class Step { Left, Right };

/// The contestant's animator: the hops of its own, and the cheer at the far end.
NAMED_ENUM(PlayerKey, Idle, LeftStep, RightStep, Cheer)

/// Hands on every touch of the screen that the followed finger makes.
using GlassBridgeInputManager = Touch;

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
