#pragma once

#include "engine/navigation/NavAgent.h"
#include "minigames/common/arena/AnimationController.h"

namespace Arena {

struct AiPlayerSetup {
    Ref<NavAgent> _agent;
    Ref<Animator> _characterAnimator;
    Ref<Arena::AnimationController> _animationController;
    Ref<SceneObject> _trigger;  ///< The runner's contact volume.
    float _surfaceSpeed = 4;    ///< The agent's speed, restored after a link.
    float _linkSpeed = 0.6f;    ///< Multiplies the speed while crossing a link.
    float _fallDepth = 3.5f;
};

/// A computer-controlled runner on the navigation mesh, with behaviours that go on and off: flee from a point,
/// patrol between points, or both.
class AiPlayer : public ComponentWith<AiPlayerSetup> {
public:
    using ComponentWith::ComponentWith;

    void Init();
    virtual void Activate();
    virtual void DeActivate();
    void SetRandomAnimSpeed(float min, float max);

    void FleeFromTarget_Start(SceneObject& target, float distance);
    void FleeFromTarget_Stop() { OnUpdate.Remove(this, &AiPlayer::FleeFromTarget_Update); }
    void Patrol_Start(std::vector<Ref<SceneObject>> pointList);
    void Patrol_Stop() { OnUpdate.Remove(this, &AiPlayer::Patrol_Update); }
    void PatrolAndFlee_Start(std::vector<Ref<SceneObject>> patrolPoints, SceneObject& fleeTarget, float fleeDistance);
    void PatrolAndFlee_Stop() { OnUpdate.Remove(this, &AiPlayer::PatrolAndFlee_Update); }

    void Victory() { _animationController->VictoryAnim(); }
    /// Drops through the floor and is switched off at the bottom.
    void Fall();
    /// Stops and topples, and is switched off a while later.
    void Fail();

    NavAgent& Agent() const { return *_agent; }
    Event<> OnUpdate;
    Event<> OnFixedUpdate;

protected:
    void OnFrame() override { OnUpdate(); }
    void OnPhysicsStep() override { OnFixedUpdate(); }

    void Control_Update();
    /// After the agent has been switched off because its ground went from under it.
    virtual void AgentStranded() {}
    void SpeedControl_FixedUpdate();
    void FleeFromTarget_Update();
    void Patrol_Update();
    virtual void PatrolAndFlee_Update();
    bool Flee();
    void Patrol();
    bool Arrived() const { return _agent->RemainingDistance() <= _agent->stoppingDistance; }

    bool _linking = false;
    Ref<SceneObject> _fleeTarget;
    float _fleeDistance = 0;
    std::vector<Ref<SceneObject>> _patrolPoints;
};

struct AiControllerSetup {
    std::vector<Ref<AiPlayer>> _aiPlayers;
    float _fleeDistance = 1.5f;
    Between _animationSpeed{0.7f, 1.2f};
};

/// The level's runners, and the orders given to all that are still in play.
class AiController : public ComponentWith<AiControllerSetup> {
public:
    using ComponentWith::ComponentWith;

    void Init();
    void RemainAi_Activate();
    void RemainAi_DeActivate();
    void RemainAi_Victory();
    /// Takes a runner out of play for good; nothing happens for one that is already out.
    void Ai_SetFall(AiPlayer& aiPlayer) { Remove(aiPlayer); }
    void Ai_SetFail(AiPlayer& aiPlayer) { Remove(aiPlayer); }
    void RemainAi_FleeAndPatrol(const std::vector<Ref<SceneObject>>& points, SceneObject& fleeTarget);

    const std::vector<Ref<AiPlayer>>& AiPlayers() const { return _aiPlayers; }
    const std::vector<Ref<AiPlayer>>& RemainAiPlayers() const { return _remainAiPlayers; }

private:
    void Remove(AiPlayer& aiPlayer);

    std::vector<Ref<AiPlayer>> _remainAiPlayers;
};

}  // namespace Arena
