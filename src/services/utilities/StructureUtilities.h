#pragma once

#include <utility>

/// A value in a box of its own, so that it can be shared and changed where a plain value would be copied.
template <class T>
class AsRefWrapped {
public:
    AsRefWrapped() = default;
    AsRefWrapped(T value) : Value(std::move(value)) {}  // NOLINT: a value converts to its box.

    void Set(T value) { Value = std::move(value); }
    operator T() const { return Value; }  // NOLINT: and a box to its value.

    T Value{};
};
