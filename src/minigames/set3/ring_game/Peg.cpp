/*
 * Narrows what touches a peg's foot down to an uncounted ring whose middle lies close enough to
 * the axis, tested again while it stays, then counts it through CheckStick.
 */
#include "minigames/set3/ring_game/Peg.h"

#include "minigames/set3/ring_game/Ring.h"
#include "minigames/set3/ring_game/Tuning.h"

namespace Rings {

void RingStickDetection::Catch(Collider& other) {
    if (other.Object().GetLayer() != Tuning::RingLayer || !other.GetBody()) return;
    auto* ring = other.GetBody()->Object().Find<RingsController>();
    if (!ring || ring->isChecked) return;
    const Vec3 apart = ring->Object().Position() - Object().Position();
    if (glm::length(Vec2{apart.x, apart.z}) > _catchRadius) return;
    _animator->SetTrigger(StickKey::Check);
    ring->CheckStick();
}

}  // namespace Rings
