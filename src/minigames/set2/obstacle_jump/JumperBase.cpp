/*
 * Carries out a jump in stages, and the tumble when the bar hits. `JumpCharacter` only starts the
 * clip; the clip's cue then calls `Jump`, whose tweens lift the object and bring it down, and the
 * landing clears `IsJump` for the next one. The level's bar speed paces both clip and flight.
 * `Init` must come first, since it stores the level and gathers the limbs that `ToggleRagdoll`
 * switches between animation and physics.
 */
#include "minigames/set2/obstacle_jump/JumperBase.h"

#include "art/PegMoves.h"
#include "minigames/set2/obstacle_jump/Rules.h"
#include "minigames/set2/obstacle_jump/Tuning.h"

namespace ObstacleJump {

using Art::PegKey;

void ObstacleJumperBase::Init(ObstacleJumpLevelManager& level) {
    _level = level;
    // The limbs, not the column that stands in for the whole jumper until it falls.
    _ragdollBodies = Object().FindAllInChildren<Body>(Search::All);
    // Were the column's body left in, `ToggleRagdoll` would let it loose with the limbs.
    std::erase_if(_ragdollBodies,
                  [&](const Ref<Body>& body) { return &body->Object() == &_collisionCollider->Object(); });
    _ragdollColliders.clear();
    for (const auto& body : _ragdollBodies) {
        body->Object().ForEach<Collider>([&](Collider& collider) { _ragdollColliders.emplace_back(collider); });
    }
    ToggleRagdoll(false);
    _collisionCollider->SetEnabled(true);
    IsAlive = true;
    _animator->SetFloat(JumpPace::Speed, level.AnimSpeedParam());
    _animator->SetFloat(JumpPace::DownSpeed, 1);
}

void ObstacleJumperBase::ToggleRagdoll(bool isActive) {
    _animator->SetEnabled(!isActive);
    for (const auto& body : _ragdollBodies) body->kinematic = !isActive;
    for (const auto& collider : _ragdollColliders) collider->SetEnabled(isActive);
}

void ObstacleJumperBase::JumpCharacter() {
    if (IsJump) return;
    _animator->SetFloat(JumpPace::Speed, Level().AnimSpeedParam());
    _animator->SetTrigger(PegKey::Jump);
    IsJump = true;
}

void ObstacleJumperBase::Idle() { _animator->SetTrigger(PegKey::Idle); }

void ObstacleJumperBase::OnCue(const Cue& cue) {
    if (cue == TakeOffCue && IsJump) Jump();
}

void ObstacleJumperBase::Jump() {
    _start = Object().Position();
    VibrationManager::Vibrate(HapticTypes::SoftImpact);
    Tween::Move(Object(), _jumpPosition->Position(), Level().FlyTime()).Ease(Ease::OutCirc).OnComplete([this] {
        _animator->SetTrigger(PegKey::JumpDown);
        // The fall takes half as long as the rise: a `FlyTime` of 0.6 would give 0.6 seconds up
        // and 0.3 down.
        Tween::Move(Object(), _start, Level().FlyTime() * 0.5f).OnComplete([this] {
            VibrationManager::Vibrate(HapticTypes::RigidImpact);
            Idle();
            IsJump = false;
        });
    });
}

void ObstacleJumperBase::PauseJump() {
    Tween::PauseAll(Object());
    _animator->SetFloat(JumpPace::DownSpeed, 0);
    _animator->SetFloat(JumpPace::Speed, 0);
}

void ObstacleJumperBase::ResumeJump() {
    Tween::ResumeAll(Object());
    _animator->SetFloat(JumpPace::DownSpeed, 1);
    // The pace comes from the level again, not from a value saved at the pause.
    _animator->SetFloat(JumpPace::Speed, Level().AnimSpeedParam());
}

void ObstacleJumperBase::ObstacleHit(Vec3 point, float hitForce) {
    // A rise or fall still running would go on moving the object under the loose limbs.
    Tween::CancelAll(Object());
    // Goes before the explosion, because impulses do not move kinematic bodies.
    ToggleRagdoll(true);
    _collisionCollider->SetEnabled(false);
    for (const auto& body : _ragdollBodies)
        body->AddExplosion(hitForce, point, Level().ExplosionRadius(), 0, Push::Impulse);
    _peg->SetMood(Art::Mood::Dizzy);
    OnRagdolled();
}

bool ObstacleJumperBase::CheckIfShouldJump(float radius) const {
    Physics::OverlapSphere(_found, Object().Position(), radius, Level().ObstacleMask());
    return !_found.empty();
}

}  // namespace ObstacleJump
