#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Engine {

/// Where an object stands in its parent. The rotation is in Euler degrees.
struct Pose {
    Vec3 position;
    Vec3 rotation;
    Factors scale;
};

/// An object template: a builder function that makes one thing under `parent` and returns its chief part.
template <class T = SceneObject>
using Template = std::function<T&(SceneObject& parent)>;

enum class Search { Active, All };
enum class Keep { WorldPose, LocalPose };

/// While one of these lives, new components wait with their creation calls.
class Wiring {
public:
    Wiring();
    Wiring(const Wiring&) = delete;
    ~Wiring();
};

/// A named place in the scene's hierarchy, which owns its components and its children.
class SceneObject final : public Tracked {
public:
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the scene's root down, joined by slashes.
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    Layer GetLayer() const { return _layer; }
    /// Puts this object and all below it on a layer. Later children start on their parent's.
    void SetLayer(Layer layer);

    /// The object's own switch; it runs and shows only if its parents' are on too.
    bool IsActive() const { return _active; }
    bool IsActiveInScene() const { return _activeInScene; }
    void SetActive(bool active);
    /// Ends this object and all below it at the end of the frame.
    void Destroy();

    /// For what takes the screen while it pauses the application: this and all below it go on.
    void SetRunsWhilePaused(bool runs) { _runsWhilePaused = runs; }
    bool RunsWhilePaused() const override;
    std::string Describe() const override { return Path(); }

    // Hierarchy

    SceneObject& AddChild(std::string name, const Pose& pose = {});
    /// Runs a template with this as its parent, and only then makes the new components' creation calls.
    template <class Builder, class... Arguments>
    decltype(auto) Instantiate(Builder&& build, Arguments&&... arguments) {
        const Wiring wiring;
        return build(*this, std::forward<Arguments>(arguments)...);
    }

    /// Null only for the root above the scene's top objects.
    SceneObject* Parent() const { return _parent; }
    void SetParent(SceneObject& parent, Keep keep = Keep::WorldPose);
    bool IsWithin(const SceneObject& ancestor) const;
    int ChildCount() const { return int(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(std::size_t(index)); }
    /// Later siblings are drawn over earlier ones on a canvas.
    void SetSiblingIndex(int index);
    void MoveToLast() { SetSiblingIndex(_parent->ChildCount() - 1); }

    /// The first object of that name below this one, depth first; "Arm/Hand" is a Hand somewhere below an Arm.
    SceneObject* FindChild(std::string_view path, Search search = Search::All) const;
    /// As `FindChild`, but throws when there is none.
    SceneObject& GetChild(std::string_view path) const;
    /// Visits this object and then all below it, depth first.
    void Visit(const std::function<void(SceneObject&)>& visitor, Search search = Search::Active);

    // Components

    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        return static_cast<T&>(Attach(std::unique_ptr<Component>{new T(std::forward<Arguments>(arguments)...)}));
    }
    template <class T>
    T& Add(typename T::Setup&& setup) {
        return Add<T, typename T::Setup&>(setup);
    }
    template <class T>
    T& Add(typename T::Setup&& setup, typename T::SetupBase::Setup&& base) {
        return Add<T, typename T::Setup&, typename T::SetupBase::Setup&>(setup, base);
    }

    /// The first component that is a `T`, or null. `T` may be an interface.
    template <class T>
    T* Find() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// As `Find`, but throws when there is none.
    template <class T>
    T& Get() const {
        T* match = Find<T>();
        if (!match) ThrowMissing(TypeName(typeid(T)));
        return *match;
    }
    /// On this object or the nearest above it.
    template <class T>
    T* FindInParents() const {
        T* match = Find<T>();
        return match || !_parent ? match : _parent->FindInParents<T>();
    }
    /// On this object or below it. `Search::Active` skips what is switched off below this object.
    template <class T>
    T* FindInChildren(Search search = Search::Active) const {
        T* match = Find<T>();
        for (auto child = _children.begin(); !match && child != _children.end(); ++child) {
            if (search == Search::All || (*child)->_active) match = (*child)->FindInChildren<T>(search);
        }
        return match;
    }
    template <class T>
    std::vector<Ref<T>> FindAllInChildren(Search search = Search::Active) {
        std::vector<Ref<T>> matches;
        Visit([&](SceneObject& object) { object.ForEach<T>([&](T& match) { matches.emplace_back(match); }); }, search);
        return matches;
    }
    /// Visits this object's components that are a `T`.
    template <class T, class Visitor>
    void ForEach(Visitor&& visitor) const {
        for (std::size_t i = 0; i < _components.size(); ++i) {
            if (auto* match = dynamic_cast<T*>(_components[i].get())) visitor(*match);
        }
    }

    // Pose in the parent. On a canvas the position is the offset from the anchor, in pixels.

    Vec3 LocalPosition() const { return _position; }
    Quat LocalRotation() const { return _rotation; }
    Vec3 LocalEuler() const { return ToEuler(_rotation); }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Factors scale);
    void SetPose(const Pose& pose);
    /// The point of the parent's space that the local position is measured from.
    void SetOrigin(Vec2 origin);

    // Pose in the world

    Vec3 Position() const { return Vec3{Matrix()[3]}; }
    Quat Rotation() const { return Settled().rotation; }
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// Exact unless a turned child stands under an unevenly scaled parent.
    Vec3 WorldScale() const { return Settled().scale; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void Move(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    /// Turns by Euler degrees about the object's own axes.
    void Turn(Vec3 degrees) { SetLocalRotation(_rotation * FromEuler(degrees)); }
    void LookAt(Vec3 point, Vec3 up = Axis::Up) { SetRotation(Facing(point - Position(), up)); }

    const Mat4& Matrix() const { return Settled().matrix; }
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3{Matrix() * Vec4{localPoint, 1}}; }
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Grows whenever the world pose may have changed.
    std::uint32_t PoseVersion() const { return Settled().version; }

    /// Fades all that this object and those below it draw, on a canvas or in space.
    float Opacity() const { return _opacity; }
    void SetOpacity(float opacity);
    float WorldOpacity() const { return Settled().opacity; }

private:
    friend class World;

    struct WorldPose {
        Mat4 matrix{1};
        Quat rotation;
        Vec3 scale{1};
        float opacity = 1;
        std::uint32_t version = 0;
    };

    SceneObject(std::string name, SceneObject* parent);

    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> Detach();
    void RefreshActive();
    void MarkMoved();
    void Settle() const;
    const WorldPose& Settled() const {
        if (_moved) Settle();
        return _world;
    }
    [[noreturn]] void ThrowMissing(std::string_view what) const;

    SceneObject* _parent;
    bool _active = true;
    bool _activeInScene = true;
    bool _runsWhilePaused = false;
    bool _keptAcrossLoads = false;
    mutable bool _moved = true;
    Layer _layer = Layer::Default;
    Vec2 _origin;
    Vec3 _position;
    Quat _rotation;
    Vec3 _scale{1};
    float _opacity = 1;
    mutable WorldPose _world;
    std::string _name;
    std::string _tag;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<SceneObject>> _children;
};

}  // namespace Engine
