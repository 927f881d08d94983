#pragma once

#include "minigames/common/Game.h"

namespace DodgeBall {

/// A ball's pop when it hits the player.
NAMED_ENUM(BallKey, Ready, Explode)

struct BallSetup {
    float _speed = 0;      ///< It reaches its mark in one over this many seconds.
    float _missAfter = 0;  ///< Seconds after its throw that a ball that has touched nothing counts as a miss.
};

/// One ball of the thrower's stock: it flies straight at its mark, pops when it hits the player, and a miss goes
/// back to the rack, switched off.
class DodgeBallTurretBallBehaviour final : public ComponentWith<BallSetup>, public ContactReceiver {
public:
    using ComponentWith::ComponentWith;

    void Initialize();
    void Respawn();
    void FollowPath(Vec3 target);

    bool IsReady = false;
    /// Once a throw, with whether the player was hit.
    Event<bool> Collided;

private:
    void OnCollisionEnter(const Contact& contact) override;
    void Missed();

    Ref<Body> _rigidbody;
    Ref<Collider> _collider;
    Ref<Animator> _animator;
    Ref<SceneObject> _home;  ///< What it sits under on the rack, to go back to after a miss.
    Vec3 _startPos;
    Task _missWatch;
};

}  // namespace DodgeBall
