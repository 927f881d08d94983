#pragma once

#include <utility>

namespace Engine {

namespace Detail {

void AtLaunchEnd(void* variable, void (*reset)(void*));
/// Ends every `Static`, the youngest first.
void ResetStatics();

}  // namespace Detail

/// A static variable that belongs to the running launch: made at first use, ended with the `Application`.
/// For a start value other than `T{}`, or several variables, wrap them in a struct with initialisers.
template <class T>
class Static {
public:
    constexpr Static() = default;
    Static(const Static&) = delete;

    T& operator*() { return _value ? *_value : Make(); }
    T* operator->() { return &**this; }

private:
    T& Make() {
        _value = new T{};
        Detail::AtLaunchEnd(this,
                            [](void* self) { delete std::exchange(static_cast<Static*>(self)->_value, nullptr); });
        return *_value;
    }

    T* _value = nullptr;
};

}  // namespace Engine
