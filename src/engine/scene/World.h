#pragma once

#include <map>
#include <optional>

#include "engine/scene/Roster.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// The launch's tree of objects: loads scenes into it, makes the components' calls and ends what was destroyed.
class World {
public:
    using SceneBuilder = std::function<void(SceneObject& root)>;

    static World& Current();

    /// The parent of the scene's top objects.
    SceneObject& Root() { return _root; }
    int ObjectCount();

    void DefineScene(std::string name, SceneBuilder build);
    /// Replaces the scene at the start of the next frame. An unknown name throws.
    void LoadScene(std::string name);
    const std::string& SceneName() const { return _sceneName; }
    /// Makes `object` a top object that scene loads leave alone.
    void KeepAcrossLoads(SceneObject& object);

    /// After a scene was built and its creation calls were made.
    Event<const std::string&> SceneLoaded;

private:
    friend class Application;
    friend class Component;
    friend class SceneObject;
    friend class Wiring;

    void LoadRequestedScene();
    void CallFirstFrames(bool paused);
    void CallPhysicsSteps() { CallEach(_stepping, Component::PhysicsStepCall, &Component::OnPhysicsStep, false); }
    void CallFrames(bool paused) { CallEach(_framed, Component::FrameCall, &Component::OnFrame, paused); }
    void CallAfterFrames(bool paused) { CallEach(_late, Component::AfterFrameCall, &Component::OnAfterFrame, paused); }
    void CallEach(Roster<Component>& roster, Component::RepeatedCall call, void (Component::*method)(), bool paused);
    void EndDoomed();
    void EndEverything();

    void BeginWiring() { ++_wiringDepth; }
    void EndWiring();
    void Wire(Component& component);
    void Enlist(Component& component) { _unstarted.Join(component); }
    void Doom(SceneObject& object) { _doomedObjects.emplace_back(object); }
    void Doom(Component& component) { _doomedComponents.emplace_back(component); }

    SceneObject _root{"", nullptr};
    std::map<std::string, SceneBuilder> _scenes;
    std::string _sceneName;
    std::optional<std::string> _requestedScene;

    int _wiringDepth = 0;
    std::vector<Ref<Component>> _unwired;
    Roster<Component> _unstarted;
    Roster<Component> _stepping;
    Roster<Component> _framed;
    Roster<Component> _late;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
};

}  // namespace Engine
