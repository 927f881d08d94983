#include "minigames/set2/pinata/HitObject.h"

namespace Pinata {

void PinataHitObject::Tapped(const PointerEvent& tap) {
    if (!IsEnabled) return;
    VibrationManager::TransientVibration(1, 0.5f);
    // The pinata is round enough that the way out of it at the tap is the surface's normal there.
    const Vec3 normal = Normalized(tap.hitPoint - _rigidbody->Object().Position());
    _rigidbody->AddForceAt(-_hitPower * normal, tap.hitPoint, Push::Velocity);
    _animator->SetTrigger(PinataKey::Hit);
    PinataHitChange();
    OnHitObject(tap.hitPoint);
    ++_hitCounter;
}

void PinataHitObject::Swap(std::size_t from, std::size_t to) {
    _pinatas[from]->SetActive(false);
    _pinatas[to]->SetActive(true);
}

void PinataHitObject::PinataHitChange() {
    if (_hitCounter > _firstChangeLimit && Showing(0)) return Swap(0, 1);
    if (_hitCounter > _secondChangeLimit && Showing(1)) Swap(1, 2);
}

}  // namespace Pinata
