/*
 * Turns a drag into two angles and a release into a throw. OnDrag sets the target angles, OnFrame
 * writes them to the two pivots while the finger is down, and OnRelease keeps them as the base of
 * the next drag, then calls FireBall. The crosshair calls FireBall too, so both ways of throwing
 * share one cool-down flag.
 */
#include "minigames/set2/doll_shoot/Cannon.h"

#include "minigames/set2/doll_shoot/Tuning.h"

namespace DollShoot {

using namespace Tuning;

namespace {
/// An angle of [0, 360) as one of (-180, 180].
float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }
}  // namespace

void DollCannonController::Initialize(HoldToFire& trigger) {
    _trigger = trigger;
    trigger.Pulled.Add(this, &DollCannonController::OnClick);
    trigger.Aimed.Add(this, &DollCannonController::OnDrag);
    trigger.Let.Add(this, &DollCannonController::OnRelease);
    _crosshair->Initialize(*this);
    _fireEnable = true;
    _waterBagsList = Pool<WaterBagBehaviour>{_waterBags};
    // Its tip is a turn back about x, kept as the degrees that the muzzle points up.
    _lastClickEuler = {Signed(_xObject->LocalEuler().y), -Signed(_yObject->LocalEuler().x)};
    // Starting from the present pose keeps a touch without a drag from swinging the cannon to
    // zero.
    _targetValueXObject = _lastClickEuler.x;
    _targetValueYObject = _lastClickEuler.y;
}

void DollCannonController::OnClick(const PointerEvent&) { _isMoving = true; }

void DollCannonController::OnDrag(Vec2) {
    // Travel is added to the angles of the last release, not to the current ones, so repeated drag
    // events do not pile up. Dividing by the screen's DPI lets the same finger distance turn the
    // cannon equally on any screen.
    const Vec2 distance = _trigger->Travel() / DragDivisor;
    const float rate = DistanceToAngleFactor / ScreenDpi;
    _targetValueXObject = std::clamp(_lastClickEuler.x + distance.x * rate, YawMin, YawMax);
    _targetValueYObject = std::clamp(_lastClickEuler.y + distance.y * rate, PitchMin, PitchMax);
}

void DollCannonController::OnFrame() {
    if (!_isMoving) return;
    _yObject->SetLocalEuler({-_targetValueYObject, 0, 0});
    _xObject->SetLocalEuler({0, _targetValueXObject, 0});
}

void DollCannonController::OnRelease(float) {
    _isMoving = false;
    _lastClickEuler = {_targetValueXObject, _targetValueYObject};
    FireBall(_crosshair->Object().Position() + Vec3{0, 0, AimAhead});
}

bool DollCannonController::FireBall(Vec3 destination) {
    if (!_fireEnable) return false;
    VibrationManager::Vibrate(HapticTypes::LightImpact);
    _fireEnable = false;
    fireEnablerTween = After(FireCoolDown, [this] { _fireEnable = true; });
    _cannonAnimator->SetTrigger(CannonKey::Fire);
    WaterBagBehaviour& bag = _waterBagsList.Next();
    const Vec3 from = _bagSpawnPoint->Position();
    bag.Object().SetActive(false);  // Taken from wherever it was: it does not sweep across the booth to the muzzle.
    bag.Object().SetPosition(from);
    bag.Object().SetActive(true);
    _fireParticle->Stop();
    _fireParticle->Play();
    bag.Fire(Normalized(destination - from));
    return true;
}

void DollCannonController::Disable() {
    // Stopped first, or the pending cool-down would set _fireEnable again after the cannon was
    // disabled.
    fireEnablerTween.Stop();
    _fireEnable = false;
    _isMoving = false;
    _crosshair->Stop();
    if (!_trigger) return;
    _trigger->Pulled.Remove(this, &DollCannonController::OnClick);
    _trigger->Aimed.Remove(this, &DollCannonController::OnDrag);
    _trigger->Let.Remove(this, &DollCannonController::OnRelease);
}

}  // namespace DollShoot
