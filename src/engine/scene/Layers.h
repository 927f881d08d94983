#pragma once

#include <cstdint>

namespace Engine {

/// One of 32 groups of objects that cameras and casts can select. A game numbers its own from `FirstFree`.
enum class Layer : std::uint8_t {
    Default = 0,
    UI = 5,  ///< Things in space that belong to the screens; no game camera sees them.
    FirstFree = 8,
};

class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(Layer layer) : _bits(1u << unsigned(layer)) {}

    static constexpr LayerMask All() { return LayerMask{~0u}; }

    constexpr bool Has(Layer layer) const { return _bits >> unsigned(layer) & 1; }
    constexpr LayerMask With(LayerMask other) const { return LayerMask{_bits | other._bits}; }
    constexpr LayerMask Without(LayerMask other) const { return LayerMask{_bits & ~other._bits}; }
    constexpr std::uint32_t Bits() const { return _bits; }

private:
    constexpr explicit LayerMask(std::uint32_t bits) : _bits(bits) {}

    std::uint32_t _bits = 0;
};

}  // namespace Engine
