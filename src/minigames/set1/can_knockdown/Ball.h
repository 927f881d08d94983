#pragma once

#include "minigames/common/ThrownBody.h"

namespace CanKnockdown {

/// The ball's animator: it waits whole, and shrinks away when it is put away.
NAMED_ENUM(BallKey, Idle, Restore)

struct BallSetup {
    Ref<Animator> _anim;
    Ref<Body> _body;
    Ref<ThrownBody> _thrown;  ///< Flies it, and puts it away a while after the throw.
};

/// A ball that is brought to the desk, led sideways along it by the finger, and thrown to land on a point. It buzzes
/// at each knock on a can, and puffs dust at its first.
class CanKnockdown_Ball final : public ComponentWith<BallSetup>, public ContactReceiver {
public:
    using ComponentWith::ComponentWith;

    /// Takes it in hand again: its pending put-away calls are dropped, and it is whole, still and switched on at the
    /// container, ready to be brought.
    void Take(SceneObject& container);
    /// On the desk: it follows its target.
    void ReadyToShoot();
    /// Flies it to the target, to arrive after `travelTime` seconds of free flight.
    void ShootBall(Vec3 target, float travelTime);
    /// Some seconds after the throw, it shrinks away; the thrown body then switches it off.
    void PutAwayLater();
    void Restore();
    void GiveVibration(float speed);
    /// Where it is led to along the desk.
    void SetBallDrag(float x);

    /// At its first knock on a can since it was taken, with the contact point.
    Event<Vec3> BallHitCan;
    /// Once a throw, when it first meets anything or its flight's time is up.
    Event<> Landed;

    bool hitOnce = false;
    float sharpness = 0;

private:
    void OnFrame() override;
    void OnCollisionEnter(const Contact& contact) override;
    void Land();

    Vec3 _targetPosition;
    Vec3 _shootVelocity;
    bool _updateGo = false;
    bool _flying = false;
    Tween _restore;
    Tween _flight;
};

}  // namespace CanKnockdown
