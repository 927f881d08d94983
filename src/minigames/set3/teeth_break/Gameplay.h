#pragma once

#include "minigames/common/HoldToFire.h"
#include "minigames/common/Pool.h"
#include "minigames/set3/teeth_break/Teeth.h"

namespace TeethBreak {

struct GameplaySetup {
    Template<SceneObject> _bulletPrefab;  ///< The corks are made from it once, and fired in turn.
    Ref<SceneObject> _invisObject;        ///< The aim point.
    Ref<SceneObject> _gun;
    Ref<Line> _lineRenderer;       ///< The aim line.
    Ref<Panel> _fillImage;         ///< The charge ring's fill.
    Ref<SceneObject> _chargeRing;  ///< Shown while the gun charges.
    Ref<Label> _bulletText;        ///< "12/100".
    Ref<HoldToFire> _trigger;
};

/// The toy gun: a press charges it for a moment with a shake and quickening buzzes, and then, for as long as the
/// finger stays down, it fires a bullet at the aim point at a steady rate; a drag steers the aim point.
class TeethGameplay final : public ComponentWith<GameplaySetup> {
public:
    using ComponentWith::ComponentWith;

    /// With false, when the last bullet is fired.
    Event<bool> Finished;

    void Initialize();
    void Dispose();

    int BulletsFired() const { return _bulletCounter; }

private:
    void OnFrame() override;
    void InputManagerOnSelected(const PointerEvent&);
    void InputManagerOnDragged(Vec2 travel);
    void InputManagerOnReleased(float);
    void OnCharged();
    void Aim();
    void SendBullet();
    void ChargeVibrations();
    void GunGoLeft();
    void GunGoPingPong();
    void ScaleDownGun(float time, Action onComplete = {});
    void ScaleUpGun(float time);
    void ShowCount();
    Vec3 ClampedAim(Vec3 at) const;

    bool _holdStarted = false;
    Vec2 _pendingAim;  ///< Metres, from the drags since the last frame.
    Vec3 vel;
    float _vibrationThreshold = 0;
    float _lastVibrationSent = 0;
    int _bulletCounter = 0;
    Vec3 _gunRest;
    Pool<SceneObject> _bullets;
    Tween _gunScaleTween;
    Tween _gunShakeTween;
};

}  // namespace TeethBreak
