#pragma once

#include "minigames/common/Game.h"
#include "minigames/common/Resting.h"

namespace ClosestMarble {

class ClosestMarble_Gameplay;

struct BallSetup {
    Ref<SceneObject> shootTarget;  ///< The point that a throw aims at, straight down the lane.
    Ref<Body> _body;
};

/// A marble that waits in a hand, is thrown once, and reports to the rules when it slows down on the lane and when it
/// comes to rest there. One that leaves the lane, or has not come to rest some seconds after landing, is reported
/// as at rest where it is: the level never waits for it for ever.
class ClosestMarble_BallMovement final : public ComponentWith<BallSetup>, public ContactReceiver {
public:
    using ComponentWith::ComponentWith;

    void InitBall(ClosestMarble_Gameplay& gameplay);
    /// One push down the lane, rising toward the target's height.
    void Shoot(float power);
    Vec3 shootDirection() const;
    void CameraZoomIn();

    /// At the landing, where it landed.
    Event<Vec3> Landed;

private:
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Contact& contact) override;
    void Judge();
    bool LeftTheLane() const;

    Ref<ClosestMarble_Gameplay> _gamePlay;
    Resting _rest;
    bool checkCollision = false;
    bool watchBall = false;
    bool checkVelocity = false;
    bool _shot = false;
};

}  // namespace ClosestMarble
