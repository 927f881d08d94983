#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/Event.h"
#include "engine/motion/Routine.h"

namespace Engine {

class SceneObject;

/// A behaviour or a property of a scene object. Override the calls that you need; the engine makes them.
/// `Object()` is not yet available in a constructor.
class Component : public Tracked {
public:
    SceneObject& Object() const { return *_object; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the scene.
    bool IsRunning() const { return _running; }
    /// Takes this component off its object at the end of the frame.
    void Remove();

    /// Runs a routine up to its first wait. It ends when this component does or its object is switched off.
    Task Start(Routine routine);
    /// A timed call in game seconds, which lives as a routine does.
    Task After(float seconds, Action action);
    Task Every(float firstDelay, float period, Action action);
    void StopRoutines();

    std::string Describe() const override;
    bool RunsWhilePaused() const override;

private:
    friend class SceneObject;
    friend class World;

    /// Once, when the object first becomes active and its whole template is wired.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first `OnFrame`.
    virtual void OnFirstFrame() {}
    // A component that leaves one of these three alone is struck from that call's list.
    virtual void OnPhysicsStep() { _unused |= PhysicsStepCall; }
    virtual void OnFrame() { _unused |= FrameCall; }
    virtual void OnAfterFrame() { _unused |= AfterFrameCall; }
    virtual void OnDisable() {}
    /// Only if `OnCreate` ran. Nothing needs cleaning up here to be safe.
    virtual void OnDestroy() {}
    /// The object was given this component, or a new parent.
    virtual void OnPlaced() {}

    /// Makes the creation, enable and disable calls that the present state asks for.
    void RefreshRunning();
    void EndForGood();

    enum RepeatedCall : std::uint8_t { PhysicsStepCall = 1, FrameCall = 2, AfterFrameCall = 4 };

    SceneObject* _object = nullptr;
    bool _enabled = true;
    bool _running = false;
    bool _wired = false;
    bool _created = false;
    bool _started = false;
    bool _ended = false;
    bool _hasRoutines = false;
    std::uint8_t _unused = 0;
};

/// A component whose scene-set fields are declared once, in `Fields`, and given as `object.Add<T>({...})`.
/// When `Base` has a setup of its own, that comes second. Publish a field with `using Fields::Name`.
template <class Fields, class Base = Component>
class ComponentWith : public Base, protected Fields {
public:
    using Setup = Fields;
    using SetupBase = Base;

    template <class... BaseArguments>
    explicit ComponentWith(Fields fields = {}, BaseArguments&&... base)
        : Base(std::forward<BaseArguments>(base)...), Fields(std::move(fields)) {}
};

}  // namespace Engine
