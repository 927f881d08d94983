#pragma once

#include "engine/Engine.h"

/// An event that happens once: a handler added afterwards runs at once and is not kept.
class ReadinessEvent {
public:
    template <std::derived_from<Tracked> Owner, class Handler>
    void Add(Owner* owner, Handler handler) {
        if (_happened) return void(std::invoke(handler));
        _event.Add(owner, std::move(handler));
    }
    void Add(void (*function)()) {
        if (_happened) return function();
        _event.Add(function);
    }
    template <class Method>
    void Remove(const Tracked* owner, Method method) {
        _event.Remove(owner, method);
    }
    void RemoveAll(const Tracked* owner) { _event.RemoveAll(owner); }

    bool Happened() const { return _happened; }
    void Raise() {
        _happened = true;
        _event();
    }

private:
    Event<> _event;
    bool _happened = false;
};
