#include "minigames/set2/doll_shoot/WaterBag.h"

#include "minigames/set2/doll_shoot/Doll.h"
#include "minigames/set2/doll_shoot/Tuning.h"

namespace DollShoot {

void WaterBagBehaviour::Fire(Vec3 direction) {
    // A bag thrown again is in the hand, not where it last was: the hide that its last flight asked for is dropped.
    _hide.Stop();
    _explodeParticle->SetActive(false);
    _waterBagAnim->SetTrigger(BagKey::Fire);
    _isMoving = true;
    _fireDirection = direction;
}

void WaterBagBehaviour::OnFrame() {
    if (_isMoving) Object().Move(_fireDirection * _bagSpeed * Time::Delta());
}

void WaterBagBehaviour::OnTriggerEnter(Collider& other) {
    if (!_isMoving) return;
    _hide.Stop();
    _hide = After(Tuning::BagHideSeconds, [this] { Destroy(); });
    const std::string& tag = other.Object().Tag();
    const bool doll = tag == DollTag;
    if (tag == WagonTag) {
        VibrationManager::Vibrate(HapticTypes::Warning);
    } else if (doll) {
        if (auto* hit = other.Object().FindInParents<DollBehaviour>()) hit->HitDuck();
    } else {
        return;
    }
    _waterBagAnim->SetTrigger(BagKey::Explode);
    _explodeParticle->SetActive(true);
    _isMoving = false;
    Burst(Object().Position(), doll);
}

}  // namespace DollShoot
