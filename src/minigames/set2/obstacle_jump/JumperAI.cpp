/*
 * Runs a rival as a small state machine on the physics step: deciding sets the wanted state, and
 * the step plays it once when it changes. The landing in the base class calls the virtual `Idle`,
 * which puts the state back. `Dispose` and `ActiveAI` work as a pair that holds and frees the
 * deciding.
 */
#include "minigames/set2/obstacle_jump/JumperAI.h"

#include "minigames/set2/obstacle_jump/Rules.h"
#include "minigames/set2/obstacle_jump/Tuning.h"

namespace ObstacleJump {

void ObstacleJumperAI::Init(ObstacleJumpLevelManager& level) {
    ObstacleJumperBase::Init(level);
    _state = AIState::Idle;
    OnRagdolled.Add(this, &ObstacleJumperAI::AIRagdolled);
}

void ObstacleJumperAI::OnPhysicsStep() {
    if (!IsAlive) return;
    DecidingJump();
    // `_isAlreadyState` is the last state played: 0 for idle, 1 for a jump, -1 before either.
    if (_state == AIState::Jump && _isAlreadyState != 1) {
        _isAlreadyState = 1;
        JumpCharacter();
    } else if (_state == AIState::Idle && _isAlreadyState != 0) {
        _isAlreadyState = 0;
        Idle();
    }
}

void ObstacleJumperAI::DecidingJump() {
    if (_isJumped) return;
    if (!CheckIfShouldJump(Level().CheckObstacleRadius())) {
        _state = AIState::Idle;
        return;
    }
    if (_predictCount < _aiTotalCount) {
        JumpNow();
        return;
    }
    // Every step with the bar in range until one of these fires adds another; the first to fire jumps.
    Tween::After(Object(), Chance().Range(Tuning::LateJump), [this] { JumpNow(); });
}

void ObstacleJumperAI::JumpNow() {
    // The earlier rest must end first, or it would clear `_isJumped` in the middle of the new one.
    _delayRoutine.Stop();
    _delayRoutine = Start(Suspend());
    _state = AIState::Jump;
}

Routine ObstacleJumperAI::Suspend() {
    _isJumped = true;
    co_await Seconds(Tuning::DecisionRest);
    _isJumped = false;
}

void ObstacleJumperAI::JumpCharacter() {
    ObstacleJumperBase::JumpCharacter();
    ++_predictCount;
}

void ObstacleJumperAI::Idle() {
    ObstacleJumperBase::Idle();
    _state = AIState::Idle;
}

void ObstacleJumperAI::AIRagdolled() {
    OnRagdolled.Remove(this, &ObstacleJumperAI::AIRagdolled);
    OnAiDied(*this);
}

void ObstacleJumperAI::Dispose() {
    _isJumped = true;
    // A rest still running would clear the flag just set and let the rival decide again.
    StopRoutines();
    OnRagdolled.Remove(this, &ObstacleJumperAI::AIRagdolled);
}

void ObstacleJumperAI::ActiveAI() {
    _state = AIState::Idle;
    _isJumped = false;
    OnRagdolled.Add(this, &ObstacleJumperAI::AIRagdolled);
}

}  // namespace ObstacleJump
