#pragma once

#include "minigames/common/Game.h"

namespace ObstacleJump {

class ObstacleJumpLevelManager;

struct ObstacleSetup {
    float _hitForce = 0;  ///< Impulse on each part of a jumper it knocks over.
};

/// The sweeper bar: it turns about its pivot at the level's speed, faster at every interval, and knocks over each
/// standing jumper that its trigger meets.
class ObstacleJumpObstacle final : public ComponentWith<ObstacleSetup>, public ContactReceiver {
public:
    using ComponentWith::ComponentWith;

    void Init(ObstacleJumpLevelManager& level, float changeInterval);
    /// Degrees a second, as last read from the level.
    float Speed() const { return _speed; }

private:
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<ObstacleJumpLevelManager> _level;
    float _changeInterval = 0;
    float _changeTimer = 0;
    float _speed = 0;
};

}  // namespace ObstacleJump
