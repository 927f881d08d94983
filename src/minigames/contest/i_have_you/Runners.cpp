/*
 * Steers the runners: one without the doll flees a nearby holder or wanders, and the one with it
 * hunts the nearest contestant still in. Each hand-over goes through SetNewFleeTarget, which
 * restarts the others against the new holder. Both modes set the same agent's destination, so
 * DollGet stops fleeing before hunting starts.
 */
#include "minigames/contest/i_have_you/Runners.h"

#include "engine/navigation/Navigation.h"

namespace IHaveYou {

void AiPlayer::Init(AiController& aiController, GamePlayManager& gamePlayManager) {
    _aiController = aiController;
    _gamePlayManager = gamePlayManager;
    Arena::AiPlayer::Init();
}

void AiPlayer::Activate() {
    if (!OnUpdate.Has(this, &AiPlayer::Control_Update)) OnUpdate.Add(this, &AiPlayer::Control_Update);
}

void AiPlayer::DeActivate() {
    Hunt_Stop();
    _agent->Stop();
    _agent->SetEnabled(false);
    OnUpdate.Clear();
    OnFixedUpdate.Clear();
}

void AiPlayer::PatrolAndFlee_Update() {
    if (_fleeTarget && Distance(Object().Position(), _fleeTarget->Position()) < _fleeDistance) {
        if (_agent->IsRunning() && _agent->IsOnNavMesh()) {
            // Mirrors the holder through the runner: a runner at x = 3 with the holder at x = 1
            // heads for x = 5.
            _agent->SetDestination(2.0f * Object().Position() - _fleeTarget->Position());
        }
        return;
    }
    Patroling();
}

void AiPlayer::Patroling() {
    if (!_walkPointSet) SearchWalkPoint();
    if (_walkPointSet) _agent->SetDestination(_walkPoint);
    // Height is left out, so coming within a metre on the ground frees the point and the next call
    // looks for another.
    if (Distance(Flat(Object().Position()), Flat(_walkPoint)) < 1) _walkPointSet = false;
}

void AiPlayer::SearchWalkPoint() {
    for (int i = 0; i < Tuning::WalkPointTries; ++i) {
        const Vec3 guess = Object().Position() + Chance().InBall() * _wanderRadius;
        // A guess in the ball may lie off the walkable surface; a miss uses up one try. If all
        // fail, _walkPointSet stays false and no destination is set until a later call succeeds.
        if (const auto found = Navigation::SamplePosition(guess, 1)) {
            _walkPoint = *found;
            _walkPointSet = true;
            return;
        }
    }
    _walkPoint = {};
}

void AiPlayer::Hunt_Invoke() {
    const auto& everyone = _gamePlayManager->RemainPlayers();
    if (everyone.empty()) return;
    Ref<IHaveYou::GamePlayer> target = everyone.front();
    // With nobody else nearer than 1000, the first in the list stays the target.
    float best = 1000;
    for (const auto& other : everyone) {
        if (other.Get() == _gamePlayer.Get()) continue;
        const float distance = Distance(other->Object().Position(), Object().Position());
        if (distance < best) {
            best = distance;
            target = other;
        }
    }
    if (_agent->IsRunning() && _agent->IsOnNavMesh()) _agent->SetDestination(target->Object().Position());
}

void AiPlayer::Fail() {
    // Contact goes first, so the body can't pass the doll during the FailSeconds before it is
    // hidden.
    _gamePlayer->DisableContact();
    DeActivate();
    _animationController->FailAnim();
    After(Tuning::FailSeconds, [this] { Object().SetActive(false); });
}

void AiPlayer::Eliminate() {
    Hunt_Stop();
    _aiController->EliminateAi(*this);
}

void AiPlayer::DollGet() {
    _aiController->SetNewFleeTarget(Object(), this);
    PatrolAndFlee_Stop();
    Hunt_Start();
}

void AiController::Init() {
    _remainAiPlayers = _aiPlayers;
    for (const auto& runner : _remainAiPlayers) {
        runner->Init(*this, *_gamePlayManager);
        runner->SetRandomAnimSpeed(Tuning::AnimationSpeed.low, Tuning::AnimationSpeed.high);
    }
}

void AiController::EliminateAi(AiPlayer& ai) {
    ai.Fail();
    // Leaving this list keeps a later SetNewFleeTarget from setting the runner moving again;
    // _aiPlayers still holds it.
    std::erase_if(_remainAiPlayers, [&](const auto& r) { return r.Get() == &ai; });
}

void AiController::SetNewFleeTarget(SceneObject& target, AiPlayer* aiHasDoll) {
    for (const auto& runner : _remainAiPlayers) {
        // The holder stops its own fleeing in DollGet; null, for the player, skips nobody.
        if (runner.Get() == aiHasDoll) continue;
        runner->PatrolAndFlee_Stop();
        runner->PatrolAndFlee_Start(_patrolPoints, target, Tuning::FleeDistance);
    }
}

void AiController::RemainAi_Victory() {
    for (const auto& runner : _remainAiPlayers) {
        runner->DeActivate();
        runner->Victory();
    }
}

}  // namespace IHaveYou
