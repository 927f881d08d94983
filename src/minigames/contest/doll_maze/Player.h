#pragma once

#include "minigames/common/arena/JoystickPlayer.h"

namespace DollMaze {

namespace Player {

using Arena::AnimationController;
using Arena::MovementController;

struct PlayerSetup {
    Ref<SceneObject> _playerTrigger;
    Ref<SceneObject> _sneakObject;
    Ref<SceneObject> _playerModel;
    Ref<SceneObject> _sneakParticle;
};

/// The runner: it walks while a finger is on the stick and hides in its disguise while none is.
class PlayerController final : public ComponentWith<PlayerSetup, Arena::JoystickPlayer> {
public:
    using ComponentWith::ComponentWith;

    void Movement_Enabled();
    void Movement_Disabled();
    void Busted() { _animationController->BustedAnim(); }
    void Finished();
    void SneakOn();
    void SneakOff();
    bool Hiding() const { return _sneakOn; }

private:
    bool _sneakOn = false;
};

}  // namespace Player

}  // namespace DollMaze
