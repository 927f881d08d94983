#pragma once

#include "art/BendingRod.h"
#include "minigames/set1/climb_master/Rules.h"
#include "minigames/set1/climb_master/Tuning.h"

namespace ClimbMaster {

struct StackTargetSetup {
    Ref<SceneObject> _target;        ///< Whose height the mark follows: the pick's head.
    Ref<SceneObject> _rayTransform;  ///< The probe's origin, cast along its forward axis at the wall.
    LayerMask _sand;
    LayerMask _stone;
    Ref<SceneObject> _cross;  ///< Shown over stone.
};

/// The aim mark on the wall, level with the pick's head, and the probe that tells sand from stone behind it.
class StackTarget final : public ComponentWith<StackTargetSetup> {
public:
    using ComponentWith::ComponentWith;

    /// What the last probe that found the wall found there; where it finds nothing the last answer stands.
    bool OnStone() const { return _onStone; }

private:
    void OnAfterFrame() override;

    bool _onStone = false;
};

class ClimberBehaviour;

struct StackPhysicsSetup {
    Ref<ClimbCameraFollower> CameraFollower;
    Ref<StackTarget> _stackTarget;
    Ref<ClimberBehaviour> _climberBehaviour;
    Ref<ClimbMasterInputManager> _inputManager;
    Ref<ClimbMasterRules> _rules;
    Ref<SceneObject> _hitParticleSystem;     ///< Dust, played where the pick sticks.
    Ref<SceneObject> _splashParticleSystem;  ///< Thrown up where the climber falls in.
    Ref<Art::BendingRod> _spear;             ///< The pick's shaft, which bows as the climber swings back.
    Ref<Body> _rigidbody;                    ///< The climber's body.
    Ref<SceneObject> _pin;                   ///< The pick, which the body hangs from while it sticks.
    Ref<SceneObject> _arms;
    Ref<SceneObject> _target;     ///< The aim mark.
    Ref<SceneObject> _failFrame;  ///< The red frame that flashes when the pick glances off stone.
    float _force = 0;             ///< Upward speed a degree of swing.
};

/// The climber's one-button rig: press to swing back, release to launch, press in flight to drive the pick in.
/// Over sand it sticks and the climber hangs again; over stone it glances off and the button rests a second.
class StackPhysicsBehaviour final : public ComponentWith<StackPhysicsSetup> {
public:
    using ComponentWith::ComponentWith;

    void OnSelected(const PointerEvent&);
    void OnReleased(const PointerEvent&);
    /// The grip at the top of the wall, once.
    void Stick();
    /// The glance off stone.
    void FailStick();
    /// Ends the climb where it stands: the button, the aim and the camera let go, and nothing more can end it.
    void Seal();
    /// The climber takes the pick out of the wall to carry it away.
    void TakePick();

    bool IsStretching() const { return _stretching; }
    bool IsDisposed() const { return _disposed; }
    /// The climb is decided: won at the top or lost in the lagoon.
    bool IsFinished() const { return _rules->HasOutcome(); }
    float StretchedAngle() const { return _stretchedAngle; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void SwingBack();
    void StrikeSand();
    void Launch();
    /// Hangs the body from the pick, where each stands.
    void HangFromPin();
    /// Carries the pick on the body, where each stands.
    void CarryPin();
    void CancelRigTweens();
    void SetBend(float weight) { _spear->SetBend(weight / 100); }
    Routine Unlock();
    Routine Splash();

    bool _stretching = false;
    bool _disposed = false;
    bool _hitStone = false;
    float _stretchedAngle = 0;
    float _bend = 0;
    float _stackTargetY = Tuning::StrikeZ;
    Task _unlock;
    Ref<SceneObject> _stage;  ///< What the pick and the body hang in, apart from each other.
};

struct ClimberSetup {
    Ref<StackPhysicsBehaviour> _stackPhysicsBehaviour;
    std::vector<Ref<Body>> _rigidbodies;    ///< The climber's limbs.
    std::vector<Ref<Collider>> _colliders;  ///< Theirs, in the same order.
    Ref<Animator> _animator;                ///< Of the climb over the top.
    Ref<ClimbMasterRules> _rules;
};

/// The climber: it feels the top of the wall, and is pulled over it.
class ClimberBehaviour final : public ComponentWith<ClimberSetup>, public ContactReceiver {
public:
    using ComponentWith::ComponentWith;

    /// The rig it climbs with, which is made after it.
    void SetStack(StackPhysicsBehaviour& stack) { _stackPhysicsBehaviour = stack; }
    /// The climb over the top, once the pick has gripped it for `grip` seconds: the ending of a win.
    Routine OnComplete(float grip);
    /// The limbs move with the climb and meet nothing.
    void DeactivatePhysics();

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ClimbMaster
