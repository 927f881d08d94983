#pragma once

#include "minigames/set2/obstacle_jump/JumperBase.h"

namespace ObstacleJump {

NAMED_ENUM(AIState, Idle, Jump)

struct AISetup {
    int _aiTotalCount = 0;  ///< Jumps it makes on time; every later one is late.
};

/// A rival: it watches for the bar and jumps the moment it comes near, for its first sure jumps, and a little
/// late after that.
class ObstacleJumperAI final : public ComponentWith<AISetup, ObstacleJumperBase> {
public:
    using ComponentWith::ComponentWith;

    void Init(ObstacleJumpLevelManager& level) override;
    void JumpCharacter() override;
    void Idle() override;
    /// The tutorial holds it: no decisions, and its death is no longer reported.
    void Dispose();
    /// The tutorial lets it go again.
    void ActiveAI();
    int JumpsBegun() const { return _predictCount; }
    int SureJumps() const { return _aiTotalCount; }

    Event<ObstacleJumperAI&> OnAiDied;

private:
    void OnPhysicsStep() override;
    void DecidingJump();
    void JumpNow();
    Routine Suspend();
    void AIRagdolled();

    int _isAlreadyState = -1;
    int _predictCount = 0;
    bool _isJumped = false;
    Task _delayRoutine;
    AIState _state = AIState::Idle;
};

}  // namespace ObstacleJump
