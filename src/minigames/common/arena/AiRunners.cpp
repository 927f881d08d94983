/*
 * Drives runners over the navigation mesh through handlers hung on two events, one raised each
 * frame and one each physics step. Activate hangs the handlers for animation and link speed, the
 * _Start methods add fleeing or patrolling, and DeActivate clears them all. The behaviours share
 * one target, distance and point list, so starting one can replace what another was given.
 * AiController passes orders to the runners still in play, a list that its Init must fill first.
 */
#include "minigames/common/arena/AiRunners.h"

namespace Arena {
namespace {

constexpr float StandingSpeed = 0.1f;  // Units a second; slower than this, a runner stands.
constexpr float HitSeconds = 3;        // A lasered runner lies this long before it goes.
constexpr float FallSeconds = 0.8f;

}  // namespace

void AiPlayer::Init() {
    _characterAnimator = _animationController->CharacterAnimator;
    Activate();
}

void AiPlayer::Activate() {
    // Init activates too, so Has keeps a later call from hanging the handler twice.
    if (!OnUpdate.Has(this, &AiPlayer::Control_Update)) OnUpdate.Add(this, &AiPlayer::Control_Update);
    if (!OnFixedUpdate.Has(this, &AiPlayer::SpeedControl_FixedUpdate)) {
        OnFixedUpdate.Add(this, &AiPlayer::SpeedControl_FixedUpdate);
    }
    if (_trigger) _trigger->SetActive(true);
}

void AiPlayer::DeActivate() {
    _agent->Stop();
    _agent->SetEnabled(false);
    if (_trigger) _trigger->SetActive(false);
    // Drops fleeing, patrolling and outside subscribers as well; they have to be started again
    // after an Activate.
    OnUpdate.Clear();
    OnFixedUpdate.Clear();
}

void AiPlayer::SetRandomAnimSpeed(float min, float max) { _characterAnimator->SetSpeed(Chance().Range(min, max)); }

void AiPlayer::Control_Update() {
    if (_agent->RemainingDistance() > _agent->stoppingDistance) {
        _animationController->RunAnim();
    } else if (Length(_agent->Velocity()) < StandingSpeed) {
        _animationController->IdleAnim();
    }
    // A runner crossing a link is not stranded. Switching the agent off first keeps AgentStranded
    // from being called again in the next frame.
    if (_agent->IsEnabled() && !_agent->IsOnNavMesh() && !_agent->IsOnOffMeshLink()) {
        _agent->SetEnabled(false);
        AgentStranded();
    }
}

void AiPlayer::SpeedControl_FixedUpdate() {
    // The flag applies the factor once a crossing: 4 becomes 2.4, and would shrink further in each
    // step without it.
    if (_agent->IsOnOffMeshLink() && !_linking) {
        _linking = true;
        _agent->speed *= _linkSpeed;
        return;
    }
    if (_agent->IsOnNavMesh() && _linking) {
        _linking = false;
        _agent->SetVelocity({});
        _agent->speed = _surfaceSpeed;
    }
}

void AiPlayer::FleeFromTarget_Start(SceneObject& target, float distance) {
    _fleeTarget = target;
    _fleeDistance = distance;
    OnUpdate.Add(this, &AiPlayer::FleeFromTarget_Update);
}

void AiPlayer::Patrol_Start(std::vector<Ref<SceneObject>> pointList) {
    _patrolPoints = std::move(pointList);
    OnUpdate.Add(this, &AiPlayer::Patrol_Update);
}

void AiPlayer::PatrolAndFlee_Start(std::vector<Ref<SceneObject>> patrolPoints, SceneObject& fleeTarget,
                                   float fleeDistance) {
    _patrolPoints = std::move(patrolPoints);
    _fleeTarget = fleeTarget;
    _fleeDistance = fleeDistance;
    OnUpdate.Add(this, &AiPlayer::PatrolAndFlee_Update);
}

bool AiPlayer::Flee() {
    if (!_fleeTarget) return false;
    const Vec3 r = Object().Position(), t = _fleeTarget->Position();
    if (Distance(r, t) >= _fleeDistance) return false;
    // The target's mirror point about the runner: from x = 3 with the target at 2, it heads for 4.
    if (_agent->IsOnNavMesh()) _agent->SetDestination(2.0f * r - t);
    return true;
}

void AiPlayer::Patrol() {
    // With nowhere to go, the runner stands where it is.
    if (_patrolPoints.empty() || !Arrived() || !_agent->IsOnNavMesh()) return;
    const auto& point = _patrolPoints[std::size_t(Chance().Below(int(_patrolPoints.size())))];
    if (point) _agent->SetDestination(point->Position());
}

void AiPlayer::FleeFromTarget_Update() { Flee(); }
void AiPlayer::Patrol_Update() { Patrol(); }
void AiPlayer::PatrolAndFlee_Update() {
    if (!Flee()) Patrol();
}

// Takes no handler off: Control_Update, if still subscribed, could replace the clip with Run or
// Idle. Ai_SetFall clears the handlers.
void AiPlayer::Fall() {
    _animationController->FallAnim();
    Tween::MoveY(Object(), Object().Position().y - _fallDepth, FallSeconds).Ease(Ease::InQuad).OnComplete([this] {
        Object().SetActive(false);
    });
}

void AiPlayer::Fail() {
    _agent->Stop();
    _animationController->FailAnim();
    Tween::After(Object(), HitSeconds, [this] { Object().SetActive(false); });
}

void AiController::Init() {
    // A copy, so that AiPlayers still lists the runners that are out.
    _remainAiPlayers = _aiPlayers;
    for (const auto& runner : _remainAiPlayers) runner->Init();
}

void AiController::RemainAi_Activate() {
    for (const auto& runner : _remainAiPlayers) {
        runner->SetRandomAnimSpeed(_animationSpeed.low, _animationSpeed.high);
        runner->Activate();
    }
}

void AiController::RemainAi_DeActivate() {
    for (const auto& runner : _remainAiPlayers) runner->DeActivate();
}

void AiController::RemainAi_Victory() {
    for (const auto& runner : _remainAiPlayers) {
        // Deactivated first, or Control_Update could replace the victory clip in a later frame.
        runner->DeActivate();
        runner->Victory();
    }
}

void AiController::RemainAi_FleeAndPatrol(const std::vector<Ref<SceneObject>>& points, SceneObject& fleeTarget) {
    for (const auto& runner : _remainAiPlayers) {
        // Start adds its handler without asking Has, so the old one is taken off first.
        runner->PatrolAndFlee_Stop();
        runner->PatrolAndFlee_Start(points, fleeTarget, _fleeDistance);
    }
}

void AiController::Remove(AiPlayer& aiPlayer) {
    const auto found = std::ranges::find_if(_remainAiPlayers, [&](const auto& r) { return r.Get() == &aiPlayer; });
    if (found == _remainAiPlayers.end()) return;
    aiPlayer.DeActivate();
    // Erasing shifts the list, so Remove must not be reached from inside the loops above.
    _remainAiPlayers.erase(found);
}

}  // namespace Arena
