#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace Engine {

namespace Detail {

/// The current generation of every slot. Slot 0 is never handed out and matches no handle.
inline constinit std::vector<std::uint32_t> generations;

struct Ticket {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsValid() const { return slot != 0 && generations[slot] == generation; }
    bool operator==(const Ticket&) const = default;
};

[[noreturn]] void ThrowEmptyRef();

}  // namespace Detail

/// The readable name of a type, for messages.
std::string TypeName(const std::type_info& type);

/// Something that a `Ref` can point at, and that can own subscriptions and routines.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    /// How the log names this in a fault.
    virtual std::string Describe() const;
    /// Whether what this owns goes on while the application is paused.
    virtual bool RunsWhilePaused() const { return false; }

private:
    template <class>
    friend class Ref;

    Detail::Ticket _ticket;
};

/// A handle that reads as empty once its target is gone. Using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Ref(U& target) : _target(&target), _ticket(static_cast<const Tracked&>(target)._ticket) {}

    template <std::derived_from<T> U>
    Ref(U* target) : Ref(target ? Ref(*target) : Ref()) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : _target(other.Get()), _ticket(other._ticket) {}

    /// The target, or null.
    T* Get() const { return _ticket.IsValid() ? _target : nullptr; }
    explicit operator bool() const { return _ticket.IsValid(); }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_ticket.IsValid()) Detail::ThrowEmptyRef();
        return *_target;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class>
    friend class Ref;

    T* _target = nullptr;
    Detail::Ticket _ticket;
};

}  // namespace Engine
