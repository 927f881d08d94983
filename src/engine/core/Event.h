#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/core/Static.h"

namespace Engine {

using Action = std::function<void()>;

namespace Detail {

/// The part of an event that does not depend on its argument types.
class Subscribers {
public:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    using Call = std::function<void(void* arguments)>;

    /// A null owner stands for the launch.
    void Add(const Tracked* owner, const Key& key, Call call);
    void RemoveLast(const Tracked* owner, const Key& key);
    void RemoveAll(const Tracked* owner);
    bool Has(const Tracked* owner, const Key& key) const;
    bool Any() const;
    void Clear() { _list.reset(); }
    void Raise(void* arguments) const;

    /// Functions and methods are told apart by their address; other callables all share the empty key.
    template <class Handler>
    static Key KeyOf(const Handler& handler) {
        Key key{};
        if constexpr (std::is_member_pointer_v<Handler> || std::is_pointer_v<Handler>) {
            std::memcpy(key.data(), &handler, sizeof handler);
        }
        return key;
    }

private:
    struct Entry;
    using List = std::vector<Entry>;

    List Living() const;

    std::shared_ptr<const List> _list;  // Replaced, never changed, so that a raise can hold on to its own.
};

template <class Storage, class... Args>
class BasicEvent {
public:
    /// Subscribes a method of `owner`, or any callable, until `owner` dies.
    /// A handler takes all of the event's arguments or none.
    template <std::derived_from<Tracked> Owner, class Handler>
    void Add(Owner* owner, Handler handler) {
        if constexpr (std::is_member_pointer_v<Handler>) {
            List().Add(owner, Subscribers::KeyOf(handler), Erase(handler, owner));
        } else {
            List().Add(owner, Subscribers::KeyOf(handler), Erase(std::move(handler)));
        }
    }

    /// Subscribes a static function for the rest of the launch.
    template <class... Parameters>
    void Add(void (*function)(Parameters...)) {
        List().Add(nullptr, Subscribers::KeyOf(function), Erase(function));
    }

    /// Removes one subscription of the method; nothing happens when there is none.
    template <class Method>
    requires std::is_member_pointer_v<Method>
    void Remove(const Tracked* owner, Method method) { List().RemoveLast(owner, Subscribers::KeyOf(method)); }

    template <class... Parameters>
    void Remove(void (*function)(Parameters...)) {
        List().RemoveLast(nullptr, Subscribers::KeyOf(function));
    }

    template <class Method>
    requires std::is_member_pointer_v<Method>
    bool Has(const Tracked* owner, Method method) const { return List().Has(owner, Subscribers::KeyOf(method)); }

    void RemoveAll(const Tracked* owner) { List().RemoveAll(owner); }
    void Clear() { List().Clear(); }
    bool HasSubscribers() const { return List().Any(); }

    /// Calls those who are subscribed now, in the order they subscribed, less any whose owner has died.
    void operator()(Args... args) const {
        Arguments arguments{args...};
        List().Raise(&arguments);
    }

private:
    using Arguments = std::tuple<Args&...>;

    template <class Handler, class... Bound>
    static Subscribers::Call Erase(Handler handler, Bound... bound) {
        return [handler = std::move(handler), bound...]([[maybe_unused]] void* arguments) mutable {
            if constexpr (std::is_invocable_v<Handler&, Bound..., Args&...>) {
                std::apply([&](Args&... args) { std::invoke(handler, bound..., args...); },
                           *static_cast<Arguments*>(arguments));
            } else {
                std::invoke(handler, bound...);
            }
        };
    }

    Subscribers& List() const {
        if constexpr (std::is_same_v<Storage, Subscribers>) {
            return _storage;
        } else {
            return *_storage;
        }
    }

    mutable Storage _storage;
};

}  // namespace Detail

/// A list of handlers, each of which ends with its owner. Raise it by calling it.
template <class... Args>
using Event = Detail::BasicEvent<Detail::Subscribers, Args...>;

/// An `Event` for a static member: it is emptied when the launch ends.
template <class... Args>
using StaticEvent = Detail::BasicEvent<Static<Detail::Subscribers>, Args...>;

}  // namespace Engine
