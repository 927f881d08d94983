/*
 * Carries components from creation to their end in queued steps. Wiring gathers new ones until the
 * outermost `Wiring` closes, the first-frame pass starts them and enters them for the repeated
 * calls, and destruction only adds to the doomed lists that `EndDoomed` empties. Loading a scene
 * likewise just records its name; the swap happens when `LoadRequestedScene` runs.
 */
#include "engine/scene/World.h"

#include <stdexcept>

#include "engine/core/Guard.h"

namespace Engine {

World& World::Current() {
    static Static<World> world;
    return *world;
}

int World::ObjectCount() {
    int count = -1;  // The root is not an object of the game's.
    _root.Visit([&](SceneObject&) { ++count; }, Search::All);
    return count;
}

void World::DefineScene(std::string name, SceneBuilder build) { _scenes[std::move(name)] = std::move(build); }

void World::LoadScene(std::string name) {
    if (!_scenes.contains(name)) throw std::logic_error("there is no scene named " + name);
    _requestedScene = std::move(name);
}

void World::KeepAcrossLoads(SceneObject& object) {
    // Scene loads look only at the root's direct children, so the flag would count for nothing
    // further down.
    object.SetParent(_root);
    object._keptAcrossLoads = true;
}

void World::LoadRequestedScene() {
    if (!_requestedScene) return;
    // The request is cleared before the builder runs, so a scene that the builder asks for stays
    // pending for the next call.
    _sceneName = *std::exchange(_requestedScene, std::nullopt);
    for (const auto& object : _root._children) {
        if (!object->_keptAcrossLoads) object->Destroy();
    }
    EndDoomed();
    Guarded({}, [this] { _root.Instantiate(_scenes.at(_sceneName)); });
    SceneLoaded(_sceneName);
}

void World::Wire(Component& component) {
    _unwired.emplace_back(component);
    // Outside any `Wiring` the depth goes 0, 1, 0 below, which wires this component at once.
    if (_wiringDepth > 0) return;
    BeginWiring();
    EndWiring();
}

void World::EndWiring() {
    if (--_wiringDepth > 0) return;
    const auto components = std::exchange(_unwired, {});
    // The whole batch is marked before the first is refreshed, so none is refreshed while another
    // still counts as unwired.
    for (const auto& component : components) component->_wired = true;
    for (const auto& component : components) component->RefreshRunning();
}

void World::CallFirstFrames(bool paused) {
    bool anyStarted = false;
    _unstarted.ForEachRunning([&](Component& component) {
        if (paused && !component.RunsWhilePaused()) return;
        anyStarted = component._started = true;
        for (auto* roster : {&_stepping, &_framed, &_late}) roster->Join(component);
        Guarded(component, [&] { component.OnFirstFrame(); });
    });
    if (anyStarted) _unstarted.Dismiss([](const Component& component) { return component._started; });
}

void World::CallEach(Roster<Component>& roster, Component::RepeatedCall call, void (Component::*method)(),
                     bool paused) {
    bool anyUnused = false;
    roster.ForEachRunning([&](Component& component) {
        if (paused && !component.RunsWhilePaused()) return;
        Guarded(component, [&] { (component.*method)(); });
        anyUnused |= (component._unused & call) != 0;
    });
    if (anyUnused) roster.Dismiss([call](const Component& component) { return component._unused & call; });
}

void World::EndDoomed() {
    // A destruction call may destroy more, so this goes on until nothing is left.
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        for (const auto& component : std::exchange(_doomedComponents, {})) {
            if (!component) continue;
            component->EndForGood();
            auto& siblings = component->Object()._components;
            const auto place = std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get);
            // Holding the component here lets the list close up before its destructor runs at the
            // end of this pass.
            const auto ended = std::move(*place);
            siblings.erase(place);
        }
        for (const auto& object : std::exchange(_doomedObjects, {})) {
            if (!object) continue;
            // The whole subtree gets its ending calls while all of it still exists; dropping what
            // `Detach` returns then frees it.
            for (const auto& component : object->FindAllInChildren<Component>(Search::All)) component->EndForGood();
            object->Detach();
        }
    }
}

void World::EndEverything() {
    while (_root.ChildCount() > 0) {
        _root.Child(_root.ChildCount() - 1).Destroy();
        EndDoomed();
    }
}

}  // namespace Engine
