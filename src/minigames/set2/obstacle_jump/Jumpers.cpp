/*
 * Moves the jumpers and decides when they jump, with one base for rivals and player. A jump passes
 * from `JumpCharacter` to the clip, from the clip's cue to `Jump`, and through two tweens to the
 * landing, which calls the virtual `Idle` and then clears `IsJump`. Rivals start it from the
 * physics step when the bar is in range, the player from a press. `ObstacleHit` breaks it off,
 * turns the body limp and raises `OnRagdolled`, which each kind passes on as its own death event.
 * `Init` has to run first, as it stores the level the others read.
 */
#include "minigames/set2/obstacle_jump/Jumpers.h"

#include "art/PegMoves.h"
#include "minigames/set2/obstacle_jump/Rules.h"
#include "minigames/set2/obstacle_jump/Tuning.h"

namespace ObstacleJump {

using Art::PegKey;

void ObstacleJumperBase::Init(ObstacleJumpLevelManager& level) {
    _level = level;
    // The limbs, not the column that stands in for the whole jumper until it falls.
    _ragdollBodies = Object().FindAllInChildren<Body>(Search::All);
    std::erase_if(_ragdollBodies,
                  [&](const Ref<Body>& body) { return &body->Object() == &_collisionCollider->Object(); });
    // Cleared so that a second `Init` does not list the colliders twice.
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
    // Animator and physics take turns: with the animator on, the limbs are kinematic and their
    // colliders off, and the other way round when limp.
    _animator->SetEnabled(!isActive);
    for (const auto& body : _ragdollBodies) body->kinematic = !isActive;
    for (const auto& collider : _ragdollColliders) collider->SetEnabled(isActive);
}

void ObstacleJumperBase::JumpCharacter() {
    if (IsJump) return;
    _animator->SetFloat(JumpPace::Speed, Level().AnimSpeedParam());
    _animator->SetTrigger(PegKey::Jump);
    // Holds off further jumps until the landing, so a second press in the air does nothing.
    IsJump = true;
}

void ObstacleJumperBase::Idle() { _animator->SetTrigger(PegKey::Idle); }

void ObstacleJumperBase::OnCue(const Cue& cue) {
    if (cue == TakeOffCue && IsJump) Jump();
}

void ObstacleJumperBase::Jump() {
    // Kept so that the fall ends exactly where the jump began.
    _start = Object().Position();
    VibrationManager::Vibrate(HapticTypes::SoftImpact);
    Tween::Move(Object(), _jumpPosition->Position(), Level().FlyTime()).Ease(Ease::OutCirc).OnComplete([this] {
        _animator->SetTrigger(PegKey::Land);
        // `FlyTime` is read anew, so a bar that sped up during the rise shortens the fall too.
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
    _animator->SetFloat(JumpPace::Speed, Level().AnimSpeedParam());
}

void ObstacleJumperBase::ObstacleHit(Vec3 point, float hitForce) {
    Tween::CancelAll(Object());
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

// The rivals.

void ObstacleJumperAI::Init(ObstacleJumpLevelManager& level) {
    ObstacleJumperBase::Init(level);
    _state = AIState::Idle;
    OnRagdolled.Add(this, &ObstacleJumperAI::AIRagdolled);
}

void ObstacleJumperAI::OnPhysicsStep() {
    if (!IsAlive) return;
    // Deciding comes first so that an on-time jump chosen now starts in this same step.
    DecidingJump();
    // Compared with the last state played, so a jump that stays wanted for many steps starts once.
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
    // With `_aiTotalCount` at 2, the jumps decided at counts 0 and 1 are on time, and from count 2
    // on they come late.
    if (_predictCount < _aiTotalCount) {
        JumpNow();
        return;
    }
    // Every step with the bar in range until one of these fires adds another; the first to fire jumps.
    Tween::After(Object(), Chance().Range(Tuning::LateJump), [this] { JumpNow(); });
}

void ObstacleJumperAI::JumpNow() {
    // Each call starts the rest over; the old one, if left running, would end it early.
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
    // Leaves the event before reporting, so that a further hit does not announce the same death
    // twice.
    OnRagdolled.Remove(this, &ObstacleJumperAI::AIRagdolled);
    OnAiDied(*this);
}

void ObstacleJumperAI::Dispose() {
    _isJumped = true;
    // Stopped because the rest, on running out, would clear `_isJumped` and undo the hold.
    StopRoutines();
    OnRagdolled.Remove(this, &ObstacleJumperAI::AIRagdolled);
}

void ObstacleJumperAI::ActiveAI() {
    _state = AIState::Idle;
    _isJumped = false;
    // Needs a `Dispose` before it: `Init` has already added this handler, and `Dispose` takes it
    // off.
    OnRagdolled.Add(this, &ObstacleJumperAI::AIRagdolled);
}

// The player.

void ObstacleJumperPlayer::Init(ObstacleJumpLevelManager& level) {
    ObstacleJumperBase::Init(level);
    OnRagdolled.Add(this, &ObstacleJumperPlayer::OnPlayerDied);
}

void ObstacleJumperPlayer::StartLevel(Touch& inputManager) {
    _inputManager = inputManager;
    _inputManager->Pressed.Add(this, &ObstacleJumperPlayer::Press);
}

void ObstacleJumperPlayer::Dispose() {
    if (_inputManager) _inputManager->Pressed.Remove(this, &ObstacleJumperPlayer::Press);
}

void ObstacleJumperPlayer::OnFrame() {
    if (!IsAlive || Level().GameFinished()) return;
    if (CheckIfShouldJump(Level().CheckObstacleRadius() + Tuning::WarningDistance)) WarningAnimation();
    if (_isTutorial && CheckIfShouldJump(Level().CheckObstacleRadius() + Tuning::TutorialDistance)) {
        _isTutorial = false;
        OnTutorial();
    }
}

void ObstacleJumperPlayer::WarningAnimation() {
    // The bar stays in range for many frames; the flag lets one warning run its `WarningSeconds`
    // before another starts.
    if (IsAnim) return;
    _indicatorRoutine.Stop();
    _indicatorRoutine = Start(Warn());
}

Routine ObstacleJumperPlayer::Warn() {
    IsAnim = true;
    _indicatorAnimator->SetTrigger(IndicatorKey::Warning);
    co_await Seconds(Tuning::WarningSeconds);
    IsAnim = false;
}

void ObstacleJumperPlayer::BlockIndicatorAnimAfterTutorial() {
    _indicatorRoutine.Stop();
    // Taking the jumper as a parameter keeps the reference in the coroutine's own frame, whereas a
    // capture would perish with the temporary lambda.
    _indicatorRoutine = Start([](ObstacleJumperPlayer& self) -> Routine {
        self.IsAnim = true;
        co_await Seconds(Tuning::WarningSeconds);
        self.IsAnim = false;
    }(*this));
}

void ObstacleJumperPlayer::Idle() {
    // Runs at the landing too, since the base calls it virtually, and so resets the sign after a
    // jump.
    ObstacleJumperBase::Idle();
    _indicatorAnimator->SetTrigger(IndicatorKey::Idle);
}

void ObstacleJumperPlayer::OnPlayerDied() {
    VibrationManager::Vibrate(HapticTypes::HeavyImpact);
    _circleIndicator->SetActive(false);
    OnRagdolled.Remove(this, &ObstacleJumperPlayer::OnPlayerDied);
    PlayerDied();
}

}  // namespace ObstacleJump
