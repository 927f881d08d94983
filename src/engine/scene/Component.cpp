/*
 * Turns a component's flags into its life-cycle calls and ties routines to its life.
 * RefreshRunning compares the wanted state with the last one announced, so it may be called at any
 * time and repeats nothing; EndForGood closes the life once, after which RefreshRunning does
 * nothing.
 */
#include "engine/scene/Component.h"

#include "engine/core/Guard.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

// The action is taken by value, so it lives in the coroutine's own frame through the wait.
Routine CallAfter(float seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

Routine CallEvery(float firstDelay, float period, Action action) {
    // Counted from the start, so that rounding each wait up to a frame does not add up.
    for (double due = Time::Now() + firstDelay;; due += period) {
        co_await Seconds(float(due - Time::Now()));
        action();
    }
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshRunning();
}

void Component::Remove() { World::Current().Doom(*this); }

Task Component::Start(Routine routine) {
    _hasRoutines = true;
    return Routines().Start(*this, std::move(routine));
}

Task Component::After(float seconds, Action action) { return Start(CallAfter(seconds, std::move(action))); }

Task Component::Every(float firstDelay, float period, Action action) {
    return Start(CallEvery(firstDelay, period, std::move(action)));
}

void Component::StopRoutines() {
    if (std::exchange(_hasRoutines, false)) Routines().StopAll(*this);
}

std::string Component::Describe() const {
    return _object ? _object->Path() + " (" + Tracked::Describe() + ")" : Tracked::Describe();
}

bool Component::RunsWhilePaused() const { return _object->RunsWhilePaused(); }

void Component::RefreshRunning() {
    if (!_wired || _ended) return;
    if (!_created && _object->IsActiveInScene()) {
        _created = true;
        World::Current().Enlist(*this);
        Guarded(this, [this] { OnCreate(); });
    }
    // Worked out after OnCreate, which may itself have disabled the component.
    const bool running = _enabled && _object->IsActiveInScene();
    if (running == _running) return;
    // Set before the call, so that a change made inside OnEnable or OnDisable is compared with the
    // new state.
    _running = running;
    Guarded(this, [&] { running ? OnEnable() : OnDisable(); });
}

void Component::EndForGood() {
    if (std::exchange(_ended, true)) return;
    if (std::exchange(_running, false)) Guarded(this, [this] { OnDisable(); });
    if (_created) Guarded(this, [this] { OnDestroy(); });
    // Last, so that routines started by OnDisable or OnDestroy end too.
    StopRoutines();
}

}  // namespace Engine
