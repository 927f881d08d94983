#pragma once

#include "minigames/common/ObjectPool.h"

namespace Pinata {

struct ParticleSetup {
    std::vector<ObjectPoolItem> _itemsToPool;
    Ref<SceneObject> _particleParent;
    float _showSeconds = 2;  ///< Before a burst goes back to the pool.
};

/// Bursts of marbles where the taps land, taken from a pool and put back when they have played.
class PinataParticleManager final : public ComponentWith<ParticleSetup> {
public:
    using ComponentWith::ComponentWith;

    void InitParticles();
    void PlayMarbleParticle(Vec3 point);
    /// Stops the pending returns: the bursts still showing are not put back.
    void CancelTween() { Tween::CancelAll(Object()); }

    const Pooler& Pool() const { return *_pooler; }

private:
    std::optional<Pooler> _pooler;
};

}  // namespace Pinata
