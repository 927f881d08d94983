/*
 * Keeps hidden objects on a stack that the constructor fills; `GetPooled` takes from the top and
 * `Free` puts back.
 */
#include "minigames/common/ObjectPool.h"

Pooler::Pooler(std::vector<ObjectPoolItem> items, SceneObject& parent)
    : _objectToPool(std::move(items)), _parentObject(parent) {
    // With no template, `GetPooled` would have nothing to pick from once the stack is empty.
    if (_objectToPool.empty()) throw std::invalid_argument("a pool needs at least one template");
    for (const ObjectPoolItem& item : _objectToPool) {
        for (int i = 0; i < item.amountToPool; ++i) {
            SceneObject& object = Make(item);
            object.SetActive(false);
            _pooledObjects.emplace_back(object);
        }
    }
}

SceneObject& Pooler::Make(const ObjectPoolItem& item) {
    SceneObject& object = item.objectToPool(*_parentObject);
    // Replaces whatever pose the template gave, so a new object starts at its parent's origin,
    // unturned and at scale 1.
    object.SetLocalPosition({});
    object.SetLocalRotation({});
    object.SetLocalScale(Factors{1});
    return object;
}

SceneObject& Pooler::GetPooled() {
    while (!_pooledObjects.empty()) {
        Ref<SceneObject> top = _pooledObjects.back();
        _pooledObjects.pop_back();
        if (top) return *top;  // One destroyed meanwhile is dropped.
    }
    return Make(Chance().Pick(_objectToPool));
}

void Pooler::Free(SceneObject& object) {
    object.SetParent(*_parentObject, Keep::LocalPose);
    object.SetActive(false);
    _pooledObjects.emplace_back(object);
}
