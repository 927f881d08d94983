#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/Math.h"

namespace Engine {

/// A range to roll a value in; one number is a range too.
struct Between {
    constexpr Between(float low, float high) : low(low), high(high) {}
    constexpr Between(float exactly) : Between(exactly, exactly) {}

    float low;
    float high;
};

/// A seeded stream of chance that is the same on every machine.
/// Scenery and effects roll their own, so that a change of looks never changes a game.
class Dice {
public:
    explicit Dice(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Bits();
    /// In [0, 1].
    float Value();
    float Range(float low, float high) { return low + (high - low) * Value(); }
    float Range(Between range) { return Range(range.low, range.high); }
    /// In [0, count); 0 when `count` is not positive.
    int Below(int count);
    /// In [low, high], both included.
    int FromTo(int low, int high);
    bool OneIn(int count) { return Below(count) == 0; }
    Vec2 InCircle();
    Vec3 InBall();

    /// An element of a list that is not empty.
    template <class List>
    auto& Pick(List& list) {
        return *std::next(std::begin(list), Below(int(std::size(list))));
    }

    template <class List>
    void Shuffle(List& list) {
        for (int i = int(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Below(i + 1)]);
    }

private:
    std::uint64_t _state;
};

/// The launch's dice, which every rule rolls.
Dice& Chance();

}  // namespace Engine
