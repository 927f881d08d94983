/*
 * Each frame the sight springs toward the x and y of the followed object, then casts a ray forward
 * from its new place. What the ray hits sets the colour, and a doll also makes it call the
 * cannon's FireBall.
 */
#include "minigames/set2/doll_shoot/Crosshair.h"

#include "minigames/set2/doll_shoot/Cannon.h"
#include "minigames/set2/doll_shoot/Tuning.h"
#include "minigames/set2/doll_shoot/WaterBag.h"

namespace DollShoot {

using namespace Tuning;

void IndicatorTargetController::Initialize(DollCannonController& cannon) {
    _cannon = cannon;
    // Fixes the depth: later frames replace x and y but keep this z.
    _targetPosition = Object().Position();
}

void IndicatorTargetController::OnFrame() {
    const Vec3 follow = _crosshairFollowTransform->Position();
    _targetPosition = {follow.x, follow.y, _targetPosition.z};
    const Vec3 at = Object().Position();
    Object().SetPosition({Spring(at.x, _targetPosition.x, refVelocity.x, CrosshairSmoothTime, Time::Delta()),
                          Spring(at.y, _targetPosition.y, refVelocity.y, CrosshairSmoothTime, Time::Delta()),
                          _targetPosition.z});

    const auto hit = Physics::Raycast({Object().Position(), Object().Forward()}, CrosshairReach);
    // With nothing hit, the colour and _onDoll stay as they were and no throw is tried.
    if (!hit) return;
    _onDoll = hit->collider->Object().Tag() == DollTag;
    _crossHair->material.color = _onDoll ? _greenCross : _redCross;
    if (!_onDoll || _shooting || !_cannon) return;
    // It waits its gap only after a throw that the cannon made: one refused in the cool-down is tried again.
    if (!_cannon->FireBall(Object().Position() + Vec3{0, 0, AimAhead})) return;
    _shooting = true;
    _shootingReset = After(AutoFireGap, [this] { _shooting = false; });
}

}  // namespace DollShoot
