/*
 * Shows a pooled burst at a point and frees it after a delay.
 */
#include "minigames/set2/pinata/Particles.h"

namespace Pinata {

// PlayMarbleParticle() dereferences the pool, so this has to run first.
void PinataParticleManager::InitParticles() { _pooler.emplace(_itemsToPool, *_particleParent); }

void PinataParticleManager::PlayMarbleParticle(Vec3 point) {
    SceneObject& burst = _pooler->GetPooled();
    burst.SetPosition(point);
    burst.SetActive(true);
    Ref<SceneObject> shown = burst;
    Tween::After(Object(), _showSeconds, [this, shown] {
        if (shown) _pooler->Free(*shown);
    });
}

}  // namespace Pinata
