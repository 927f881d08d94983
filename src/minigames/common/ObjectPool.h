#pragma once

#include "minigames/common/Game.h"

/// What a pool makes: a template and how many of it to make ready at the start.
struct ObjectPoolItem {
    Template<SceneObject> objectToPool;
    int amountToPool = 0;
};

/// Hidden copies of a few templates, kept under one parent to be shown and put away again, so that a burst of
/// marbles at every tap builds nothing while play goes on. When it runs dry it makes one more of a template chosen
/// by chance, which joins the pool when it is freed.
class Pooler {
public:
    Pooler(std::vector<ObjectPoolItem> items, SceneObject& parent);

    /// A hidden object to show and place.
    SceneObject& GetPooled();
    /// Hides it under the pool's parent, ready to be taken again.
    void Free(SceneObject& object);

    std::size_t Idle() const { return _pooledObjects.size(); }

private:
    SceneObject& Make(const ObjectPoolItem& item);

    std::vector<Ref<SceneObject>> _pooledObjects;  ///< The top of the stack is the back.
    std::vector<ObjectPoolItem> _objectToPool;
    Ref<SceneObject> _parentObject;
};
