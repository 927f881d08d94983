#pragma once

#include "engine/Engine.h"

namespace Managers {

/// Lends its object to the tweens of static facades, which have none.
class AssetsManager final : public Component {
public:
    void Initialize() { *_instance = this; }

    /// In a scene without the manager, the root of the world.
    static SceneObject& TweenOwner() { return *_instance ? (*_instance)->Object() : World::Current().Root(); }

private:
    static inline Static<Ref<AssetsManager>> _instance;
};

}  // namespace Managers
