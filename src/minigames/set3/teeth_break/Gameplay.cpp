/*
 * Turns the trigger's events into aiming, charging effects and shots. A hold sets _holdStarted,
 * which lets OnFrame steer the gun and SendBullet fire; release or Dispose clears it. Drag travel
 * gathers in _pendingAim until Aim uses it, and _vibrationThreshold sets the pace of both the
 * buzzing and the gun's shake. Initialize must come first, since it stores the gun's rest position
 * and fills the pool of corks.
 */
#include "minigames/set3/teeth_break/Gameplay.h"

#include "minigames/set3/teeth_break/Tuning.h"

namespace TeethBreak {

using namespace Tuning;

void TeethGameplay::Initialize() {
    _trigger->Pulled.Add(this, &TeethGameplay::InputManagerOnSelected);
    _trigger->Aimed.Add(this, &TeethGameplay::InputManagerOnDragged);
    _trigger->Let.Add(this, &TeethGameplay::InputManagerOnReleased);
    _trigger->Charged.Add(this, &TeethGameplay::OnCharged);
    _trigger->Fired.Add(this, &TeethGameplay::SendBullet);
    _gunRest = _gun->LocalPosition();
    // Enough for every cork that can be in flight at once, and one more.
    for (int i = 0; i <= int(BulletSeconds / SendBulletAmount) + 1; ++i) {
        SceneObject& bullet = _gun->Instantiate(_bulletPrefab);
        bullet.SetActive(false);
        _bullets.Add(bullet);
    }
    _vibrationThreshold = VibrationThreshold;
    _chargeRing->SetActive(false);
    Aim();
    ShowCount();
}

void TeethGameplay::Dispose() {
    _trigger->Disarm();
    _holdStarted = false;
    _chargeRing->SetActive(false);
    _lineRenderer->Object().SetActive(false);
    _bulletText->Object().SetActive(false);
    _gunShakeTween.Cancel();
    ScaleDownGun(0.2f);
}

void TeethGameplay::InputManagerOnSelected(const PointerEvent&) {
    _holdStarted = true;
    _fillImage->fill.amount = 0;
    _chargeRing->SetActive(true);
    GunGoLeft();
    _pendingAim = {};
}

// Several drags within one frame add up here, and the next Aim takes them all at once.
void TeethGameplay::InputManagerOnDragged(Vec2 travel) { _pendingAim += travel / DragDivisor; }

void TeethGameplay::InputManagerOnReleased(float) {
    _holdStarted = false;
    _vibrationThreshold = VibrationThreshold;
    _lastVibrationSent = 0;
    _fillImage->fill.amount = 0;
    _chargeRing->SetActive(false);
    // The shake stops with the hold, so a short press leaves the gun still.
    _gunShakeTween.Cancel();
    _gun->SetLocalPosition(_gunRest);
    ScaleDownGun(0.2f);
}

void TeethGameplay::OnFrame() {
    if (!_holdStarted) return;
    _fillImage->fill.amount = _trigger->Charge();
    ChargeVibrations();
    Aim();
}

// Buzzes at shrinking intervals until the charge is full. With a threshold of 0.5 and a quickening
// of 0.1, say, the buzzes fall due at 0.5, 0.9 and 1.2 seconds. The due time grows by the
// threshold, not by the time held, so a late frame doesn't delay the later ones.
void TeethGameplay::ChargeVibrations() {
    if (_trigger->IsCharged() || _trigger->HeldSeconds() < _lastVibrationSent + _vibrationThreshold) return;
    VibrationManager::Vibrate();
    _lastVibrationSent += _vibrationThreshold;
    _vibrationThreshold -= VibrationQuickening;
    if (_vibrationThreshold <= 0) _vibrationThreshold = VibrationFloor;
}

// _holdStarted stays set, so aiming and firing can go on after the charge is full.
void TeethGameplay::OnCharged() {
    _gunShakeTween.Cancel();
    _gun->SetLocalPosition(_gunRest);
    _chargeRing->SetActive(false);
}

Vec3 TeethGameplay::ClampedAim(Vec3 at) const {
    return {std::clamp(at.x, AimMinX, AimMaxX), std::clamp(at.y, AimMinY, AimMaxY), at.z};
}

void TeethGameplay::Aim() {
    const Vec3 at = _invisObject->Position();
    const Vec3 wanted = ClampedAim(at + Vec3{_pendingAim, 0});
    // vel carries the motion over to the next frame, so the aim can glide on after the drag has
    // been used up.
    _invisObject->SetPosition({Spring(at.x, wanted.x, vel.x, AimSmoothTime, Time::Delta()),
                               Spring(at.y, wanted.y, vel.y, AimSmoothTime, Time::Delta()), at.z});
    const Vec3 gun = _gun->Position();
    // This points from the target back to the gun, which is why the line's far end subtracts it.
    const Vec3 forward = Normalized(gun - _invisObject->Position());
    _gun->SetRotation(Facing(forward));
    _lineRenderer->points = {gun, gun - forward * LineReach};
    _pendingAim = {};
}

void TeethGameplay::SendBullet() {
    if (!_holdStarted) return;
    ScaleDownGun(RecoilSeconds, [this] { ScaleUpGun(SendBulletAmount - 0.1f); });
    VibrationManager::Vibrate(HapticTypes::HeavyImpact);
    SceneObject& bullet = _bullets.Next();
    // A reused cork may still be in flight; its old travel must not move or hide it during the new
    // one.
    Tween::CancelAll(bullet);
    bullet.SetActive(false);  // Back in the gun: it comes from there, not from where it last landed.
    bullet.SetLocalPosition({});
    bullet.SetActive(true);
    Tween::Move(bullet, ClampedAim(_invisObject->Position()), BulletSeconds).OnComplete([&bullet] {
        bullet.SetActive(false);
    });
    ++_bulletCounter;
    // The last shot reports the end at once, as its cork sets off, without waiting for it to land.
    if (_bulletCounter >= BulletMaxCounter) Finished(false);
    ShowCount();
}

void TeethGameplay::ShowCount() { _bulletText->text = fmt::format("{}/{}", _bulletCounter, BulletMaxCounter); }

void TeethGameplay::GunGoLeft() {
    _gunShakeTween.Cancel();
    _gunShakeTween =
        Tween::MoveLocal(*_gun, _gunRest - Vec3{ShakeLeft, 0, 0}, _vibrationThreshold / 10).OnComplete([this] {
            GunGoPingPong();
        });
}

// Each repeat takes a tenth of the current threshold, so the shake quickens along with the
// buzzing.
void TeethGameplay::GunGoPingPong() {
    _gunShakeTween.Cancel();
    _gunShakeTween = Tween::MoveLocal(*_gun, _gun->LocalPosition() + Vec3{ShakeWidth, 0, 0}, _vibrationThreshold / 10)
                         .PingPong()
                         .OnRepeat([this] { _gunShakeTween.SetDuration(_vibrationThreshold / 10); });
}

void TeethGameplay::ScaleDownGun(float time, Action onComplete) {
    _gunScaleTween.Cancel();
    _gunScaleTween = Tween::Scale(*_gun, Factors{1}, time);
    if (onComplete) _gunScaleTween.OnComplete(std::move(onComplete));
}

void TeethGameplay::ScaleUpGun(float time) {
    // One handle serves both growing and shrinking, so starting either cancels the other.
    _gunScaleTween.Cancel();
    _gunScaleTween = Tween::Scale(*_gun, Factors{ScaledUp}, time);
}

}  // namespace TeethBreak
