/*
 * Drives a one-button climb as a loop of press, release and press: SwingBack winds up an angle,
 * Launch turns it into vertical speed, and the next press either drives the pick in or glances
 * off, depending on what StackTarget last probed. _stretching picks the branch of a press and
 * _disposed shuts the button off. The pin and the body swap places as parent and child, the pin on
 * top while hanging and the body on top in flight. A win comes through the trigger at the top or
 * the Space key, a loss through falling to FallY, and both report to _rules, whose outcome then
 * stops further endings.
 */
#include "minigames/set1/climb_master/Climber.h"

#include "art/Effects.h"

namespace ClimbMaster {

using namespace Tuning;

namespace {

constexpr Vec3 Right{1, 0, 0};
constexpr Vec3 Up{0, 1, 0};

void Play(SceneObject& effect) {
    for (const auto& emitter : effect.FindAllInChildren<Emitter>()) emitter->Play();
}

}  // namespace

void StackTarget::OnAfterFrame() {
    const Vec3 at = Object().Position();
    Object().SetPosition({at.x, _target->Position().y, at.z});
    const Ray probe{_rayTransform->Position(), _rayTransform->Forward()};
    if (Physics::Raycast(probe, ProbeReach, _sand)) {
        _cross->SetActive(false);
        _onStone = false;
    }
    // Probed after sand, so stone wins when the ray meets both.
    if (Physics::Raycast(probe, ProbeReach, _stone)) {
        _cross->SetActive(true);
        _onStone = true;
    }
}

void StackPhysicsBehaviour::OnFirstFrame() {
    // Read before any CarryPin, which makes the body the pin's parent.
    _stage = *_pin->Parent();  // The climber starts hanging from the pick.
    _inputManager->Pressed.Add(this, &StackPhysicsBehaviour::OnSelected);
    _inputManager->Released.Add(this, &StackPhysicsBehaviour::OnReleased);
}

// Covers the tweens held by these three objects; the camera shake and the red flash belong to
// others and run on.
void StackPhysicsBehaviour::CancelRigTweens() {
    Tween::CancelAll(*_pin);
    Tween::CancelAll(*_arms);
    Tween::CancelAll(_spear->Object());
}

void StackPhysicsBehaviour::HangFromPin() {
    // The pin leaves the body first, or the two would become each other's parent; CarryPin mirrors
    // this order.
    _pin->SetParent(*_stage);
    Object().SetParent(*_pin);
}

void StackPhysicsBehaviour::CarryPin() {
    Object().SetParent(*_stage);
    _pin->SetParent(Object());
}

void StackPhysicsBehaviour::OnSelected(const PointerEvent&) {
    if (_disposed) return;
    if (!_stretching) return SwingBack();
    if (_stackTarget->OnStone()) {
        VibrationManager::TransientVibration(1, 1);
        _target->SetActive(false);
        _hitStone = true;
        _disposed = true;
        FailStick();
        _unlock = Start(Unlock());
        return;
    }
    StrikeSand();
}

void StackPhysicsBehaviour::SwingBack() {
    _target->SetActive(false);
    CancelRigTweens();
    // A press during StrikeSand's thrust cancels the tween whose completion hangs the body, so it
    // is hung here too.
    HangFromPin();
    // The pick stands at 270 degrees about the right axis, so the swing is a quarter of a half turn back.
    const float swing = ToEuler(_pin->Rotation()).x - 180 + SwingDegrees;
    Tween::Turn(*_pin, Right, swing, SwingSeconds)
        .OnUpdate([this](float degrees) {
            _stretchedAngle = degrees;
            // Ticks while the truncated angle is a multiple of 4: -8.3 gives -8 and ticks, -9.5
            // gives -9 and does not.
            if (int(degrees) % 4 == 0) VibrationManager::TransientVibration(0.5f, 1);
        })
        .OnComplete([this] { Tween::Turn(*_pin, -Right, TrembleDegrees, TrembleSeconds).PingPong(); });
    Tween::Value(_spear->Object(), _bend, 100, SwingSeconds, [this](float weight) { SetBend(_bend = weight); });
    _stretching = true;
}

void StackPhysicsBehaviour::StrikeSand() {
    VibrationManager::TransientVibration(1, 0.62f);
    // Taken before the body turns kinematic. A fall at twice FastestImpact wobbles by
    // -FastestImpact degrees.
    const float impact = std::clamp(_rigidbody->Velocity().y, -FastestImpact, FastestImpact);
    CancelRigTweens();
    _stackTargetY = StrikeZ;
    Tween::RotateLocal(*_arms, {ArmsStrike, 0, 0}, StrikeSeconds);
    Tween::MoveLocalZ(*_pin, _stackTargetY, StrikeSeconds).OnComplete([this, impact] {
        Play(*_hitParticleSystem);
        HangFromPin();
        // A wobble as hard as the impact.
        Tween::Turn(*_pin, Right, impact, WobbleSeconds).Ease(Ease::Punch);
    });
    _rigidbody->kinematic = true;
    _stretching = false;
}

void StackPhysicsBehaviour::OnReleased(const PointerEvent&) {
    if (_disposed) return;
    // Unlock sets _stretching again, so a finger held down through the lock would launch on
    // lifting; this swallows that release.
    if (std::exchange(_hitStone, false)) return;
    if (_stretching) Launch();
}

// _stretching stays true, which is what makes the next press a strike. An early release keeps the
// angle reached so far, so a short hold launches more weakly.
void StackPhysicsBehaviour::Launch() {
    _target->SetActive(true);
    VibrationManager::TransientVibration(0.75f, 0.1f);
    Tween::CancelAll(*_pin);
    Tween::CancelAll(_spear->Object());
    Tween::Rotate(*_pin, {-90, 0, 0}, ReadySeconds).OnComplete([this] {
        CarryPin();
        _rigidbody->kinematic = false;
        // Negated because a backward swing is negative: -40 degrees gives 40 times _force upward.
        _rigidbody->AddForce(-(Up * _force * _stretchedAngle), Push::Velocity);
        Tween::MoveLocalZ(*_pin, HeldZ, RaiseSeconds);
        Tween::RotateLocal(*_arms, {ArmsFlight, 0, 0}, RaiseSeconds);
    });
    Tween::Value(_spear->Object(), _bend, 0, UnbendSeconds, [this](float weight) { SetBend(_bend = weight); });
}

void StackPhysicsBehaviour::FailStick() {
    SceneObject& camera = CameraFollower->Object();
    Tween::MoveX(camera, camera.Position().x + ShakeMetres, ShakeSeconds).Ease(Ease::Shake);
    Tween::Value(*_failFrame, 0, FlashAlpha, FlashSeconds, [this](float alpha) {
        _failFrame->SetOpacity(alpha);
    }).Ease(Ease::Shake);
    // The launch's product without its minus sign, so the push is the launch speed times
    // -BounceShare.
    _rigidbody->AddForce(Up * _force * _stretchedAngle * BounceShare, Push::Velocity);
    CancelRigTweens();
    Tween::RotateLocal(*_arms, {ArmsStrike, 0, 0}, GlanceSeconds).Ease(Ease::Shake);
    Tween::MoveLocalZ(*_pin, StrikeZ, GlanceSeconds).Ease(Ease::Shake).OnComplete([this] { CarryPin(); });
    _stretching = false;
}

Routine StackPhysicsBehaviour::Unlock() {
    co_await Seconds(LockedSeconds);
    // A climb that ended in that second stays ended.
    if (IsFinished()) co_return;
    _target->SetActive(true);
    // The climber is still off the wall, so the next press must strike, not swing.
    _stretching = true;
    _disposed = false;
}

void StackPhysicsBehaviour::OnFrame() {
    if (IsFinished() || _rigidbody->Object().Position().y > FallY) return;
    VibrationManager::Vibrate(HapticTypes::Failure);
    CameraFollower->Enabled = false;
    _disposed = true;
    _target->SetActive(false);
    // The product clears the height and the sum puts in FallY: (2, -9, 4) becomes (2, FallY, 4).
    _splashParticleSystem->SetPosition(Object().Position() * Vec3{1, 0, 1} + Vec3{0, FallY, 0});
    Play(*_splashParticleSystem);
    _rules->OnCompleted(false, Splash());
}

Routine StackPhysicsBehaviour::Splash() {
    co_await Seconds(SplashSeconds);
    Object().SetActive(false);
}

void StackPhysicsBehaviour::Seal() {
    CancelRigTweens();
    // A pending Unlock would clear _disposed again.
    _unlock.Stop();
    _target->SetActive(false);
    _disposed = true;
    CameraFollower->Enabled = false;
}

void StackPhysicsBehaviour::TakePick() {
    Tween::CancelAll(*_pin);
    CarryPin();
}

void StackPhysicsBehaviour::Stick() {
    if (IsFinished()) return;
    // Comes before the thrust below, since it cancels tweens on the pin and arms.
    Seal();
    _stackTargetY = StrikeZ;
    Tween::RotateLocal(*_arms, {ArmsTop, 0, 0}, StrikeSeconds);
    Tween::MoveLocalZ(*_pin, _stackTargetY, StrikeSeconds).OnComplete([this] {
        Play(*_hitParticleSystem);
        HangFromPin();
    });
    _rigidbody->kinematic = true;
    _rules->OnCompleted(true, _climberBehaviour->OnComplete(StrikeSeconds));
}

void ClimberBehaviour::OnFrame() {
    // A desk's shortcut to the top, good once and only while the climb is undecided.
    if (!Input::WasKeyPressed(Key::Space) || _stackPhysicsBehaviour->IsFinished()) return;
    _stackPhysicsBehaviour->Seal();
    _rules->OnCompleted(true, OnComplete(0));
}

void ClimberBehaviour::OnTriggerEnter(Collider& other) {
    if (other.Object().GetLayer() == Top) _stackPhysicsBehaviour->Stick();
}

void ClimberBehaviour::DeactivatePhysics() {
    // Paired by index, so _colliders needs at least as many entries as _rigidbodies.
    for (std::size_t i = 0; i < _rigidbodies.size(); ++i) {
        _colliders[i]->trigger = true;
        _rigidbodies[i]->kinematic = true;
    }
}

Routine ClimberBehaviour::OnComplete(float grip) {
    co_await Seconds(grip);
    SceneObject& climber = _stackPhysicsBehaviour->Object();
    // Must precede the reparenting below: CarryPin puts the body back under the stage, which would
    // undo it.
    _stackPhysicsBehaviour->TakePick();
    climber.SetParent(_animator->Object());
    DeactivatePhysics();
    co_await Seconds(ClimbStartSeconds);
    _animator->SetEnabled(true);
    Tween::MoveY(climber, climber.Position().y + ClimbUp, ClimbUpSeconds);
    const float z = climber.Position().z;
    Tween::MoveZ(climber, z + ClimbIn, ClimbInSeconds)
        .Then(Tween::MoveZ(climber, z + ClimbIn + ClimbOnIn, ClimbInSeconds));
    // ClimbStartSeconds has already been waited, so the whole ending lasts grip + WinAfterSeconds
    // + WinSeconds.
    co_await Seconds(WinAfterSeconds - ClimbStartSeconds + WinSeconds);
}

}  // namespace ClimbMaster
