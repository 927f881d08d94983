/*
 * Keeps the tree of scene objects: who owns whom, which are active, and where each one stands in
 * the world. A parent owns its children and components, and the active flag and world pose of an
 * object are cached results of its own values and its parent's. Changes to the flags are pushed
 * down at once by RefreshActive, which then tells the components. Changes to the pose only mark
 * the subtree through MarkMoved, and Settle works the pose out afresh from the parent's.
 */
#include "engine/scene/SceneObject.h"

#include <stdexcept>

#include "engine/scene/World.h"

namespace Engine {
namespace {

/// Division that leaves a component alone where the divisor has been scaled to nothing.
Vec3 Unscale(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(scale[axis]) > 1e-12f) value[axis] /= scale[axis];
    }
    return value;
}

}  // namespace

Wiring::Wiring() { World::Current().BeginWiring(); }
Wiring::~Wiring() { World::Current().EndWiring(); }

SceneObject::SceneObject(std::string name, SceneObject* parent) : _parent(parent), _name(std::move(name)) {
    if (!parent) return;
    _activeInScene = parent->_activeInScene;
    _layer = parent->_layer;
}

SceneObject::~SceneObject() {
    // Youngest first, as later things may lean on earlier ones.
    while (!_children.empty()) _children.pop_back();
    while (!_components.empty()) _components.pop_back();
}

// The root's name is left out: B under A under the root gives "A/B".
std::string SceneObject::Path() const { return _parent && _parent->_parent ? _parent->Path() + "/" + _name : _name; }

void SceneObject::SetLayer(Layer layer) {
    Visit([layer](SceneObject& object) { object._layer = layer; }, Search::All);
}

void SceneObject::SetActive(bool active) {
    _active = active;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    // An object switched on below an inactive parent stops here, as its state in the scene stays
    // the same.
    if ((_active && (!_parent || _parent->_activeInScene)) == _activeInScene) return;

    // All flags change before any call, so that no component sees a half-switched subtree.
    std::vector<Ref<Component>> affected;
    Visit(
        [&](SceneObject& object) {
            // Visit reaches a parent before its children, so the parent's flag is already the new
            // one.
            const bool active = object._active && (!object._parent || object._parent->_activeInScene);
            if (std::exchange(object._activeInScene, active) == active) return;
            for (const auto& component : object._components) affected.emplace_back(*component);
        },
        Search::All);
    for (const auto& component : affected) {
        // The flag is read afresh, since a call made earlier in this loop may have switched the
        // object again. Routines stop before OnDisable runs.
        if (!component->Object()._activeInScene) component->StopRoutines();
        component->RefreshRunning();
    }
}

void SceneObject::Destroy() { World::Current().Doom(*this); }

bool SceneObject::RunsWhilePaused() const { return _runsWhilePaused || (_parent && _parent->RunsWhilePaused()); }

SceneObject& SceneObject::AddChild(std::string name, const Pose& pose) {
    SceneObject& child = *_children.emplace_back(new SceneObject{std::move(name), this});
    child.SetPose(pose);
    return child;
}

// The caller must keep the returned pointer, or the object is destroyed. _parent still names the
// old parent afterwards, which SetSiblingIndex relies on. Needs an object that has a parent.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = _parent->_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

void SceneObject::SetParent(SceneObject& parent, Keep keep) {
    if (&parent == _parent) return;
    if (parent.IsWithin(*this)) throw std::logic_error(Path() + " can't become a child of itself");

    // Copied before the move, as the cached pose is about to be marked out of date.
    const WorldPose before = Settled();
    parent._children.push_back(Detach());
    _parent = &parent;
    MarkMoved();
    for (const auto& component : _components) component->OnPlaced();
    if (keep == Keep::WorldPose) {
        // These setters convert through _parent, so the new parent must be in place by now. A
        // world scale of 6 under a parent scaled by 2 becomes a local 3.
        SetPosition(Vec3{before.matrix[3]});
        SetRotation(before.rotation);
        SetLocalScale(Unscale(before.scale, parent.WorldScale()));
    }
    // The new parent may be active where the old one was not, or the reverse.
    RefreshActive();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

// The index counts the siblings without this object: moving A to 2 in A, B, C, D gives B, C, A, D.
void SceneObject::SetSiblingIndex(int index) {
    auto self = Detach();
    auto& siblings = _parent->_children;
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), std::move(self));
}

// Each name in the path may lie at any depth below the one before it: "Hand/Ring" finds Arm, Hand,
// Finger, Ring. The search goes depth first, and the earliest match wins.
SceneObject* SceneObject::FindChild(std::string_view path, Search search) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& child : _children) {
        if (search == Search::Active && !child->_active) continue;
        SceneObject* match = nullptr;
        if (child->_name == first) {
            match = slash == path.npos ? child.get() : child->FindChild(path.substr(slash + 1), search);
        }
        // Also tried when the name matched but the rest of the path was not found under it.
        if (!match) match = child->FindChild(path, search);
        if (match) return match;
    }
    return nullptr;
}

SceneObject& SceneObject::GetChild(std::string_view path) const {
    SceneObject* match = FindChild(path);
    if (!match) ThrowMissing(path);
    return *match;
}

void SceneObject::Visit(const std::function<void(SceneObject&)>& visitor, Search search) {
    visitor(*this);
    // Goes by index, as a visitor that adds children may move the vector's storage.
    for (std::size_t i = 0; i < _children.size(); ++i) {
        if (search == Search::All || _children[i]->_active) _children[i]->Visit(visitor, search);
    }
}

Component& SceneObject::Attach(std::unique_ptr<Component> owned) {
    Component& component = *_components.emplace_back(std::move(owned));
    // Set before OnPlaced, so that Object() works there.
    component._object = this;
    component.OnPlaced();
    World::Current().Wire(component);
    return component;
}

void SceneObject::ThrowMissing(std::string_view what) const {
    throw std::logic_error(Path() + " has no " + std::string{what});
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(_position, position) != position) MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    // Normalised so that rounding errors from repeated products don't build up, and so that
    // conjugate can serve as the inverse.
    rotation = glm::normalize(rotation);
    if (std::exchange(_rotation, rotation) != rotation) MarkMoved();
}

void SceneObject::SetLocalScale(Factors scale) {
    if (std::exchange(_scale, Vec3{scale}) != _scale) MarkMoved();
}

void SceneObject::SetPose(const Pose& pose) {
    SetLocalPosition(pose.position);
    SetLocalEuler(pose.rotation);
    SetLocalScale(pose.scale);
}

void SceneObject::SetOrigin(Vec2 origin) {
    if (std::exchange(_origin, origin) != origin) MarkMoved();
}

void SceneObject::SetOpacity(float opacity) {
    // Opacity travels in the world pose, so a change is marked like a move; 0.5 under a parent at
    // 0.5 comes to 0.25.
    if (std::exchange(_opacity, Clamp01(opacity)) != _opacity) MarkMoved();
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition((_parent ? _parent->ToLocal(position) : position) - Vec3{_origin, 0});
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    if (!_parent) return worldPoint;
    // Undoes the steps of Settle in reverse: shift, turn, then scale. Unturned, with a position of
    // 10, no origin and a scale of 2, a parent-space 14 becomes 2.
    return Unscale(glm::conjugate(_rotation) * (_parent->ToLocal(worldPoint) - _position - Vec3{_origin, 0}), _scale);
}

void SceneObject::MarkMoved() {
    if (std::exchange(_moved, true)) return;  // Then all below it are marked already.
    for (const auto& child : _children) child->MarkMoved();
}

void SceneObject::Settle() const {
    static const WorldPose nowhere;
    // The parent's pose is asked for first, so whatever changed above is taken in before this
    // object counts as settled.
    const WorldPose& above = _parent ? _parent->Settled() : nowhere;
    const glm::mat3 turn = glm::mat3_cast(_rotation);
    const Mat4 local{Vec4{turn[0] * _scale.x, 0}, Vec4{turn[1] * _scale.y, 0}, Vec4{turn[2] * _scale.z, 0},
                     Vec4{_position + Vec3{_origin, 0}, 1}};
    // The version rises with each settling, which lets a reader see that a pose it used has since
    // been replaced.
    _world = {above.matrix * local, above.rotation * _rotation, above.scale * _scale, above.opacity * _opacity,
              _world.version + 1};
    _moved = false;
}

}  // namespace Engine
