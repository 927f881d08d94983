/*
 * Finds a curve's value by locating the two keys around a time and joining them with a straight
 * line or a smooth cubic, whose slopes come from the neighbouring keys.
 */
#include "engine/motion/Curve.h"

#include <algorithm>

namespace Engine {

Curve Curve::Linear(std::initializer_list<Key> keys) {
    Curve curve(keys);
    curve._linear = true;
    return curve;
}

Curve Curve::Linear(std::vector<Key> keys) {
    Curve curve(std::move(keys));
    curve._linear = true;
    return curve;
}

float Curve::At(float time) const {
    if (_keys.empty()) return 0;
    if (time >= _keys.back().time) return _keys.back().value;
    if (time <= _keys.front().time) return _keys.front().value;

    // The returns above keep `next` between 1 and the last index, and `a.time <= time < b.time`
    // keeps the span above zero, even where keys share a time.
    const auto next = std::size_t(std::ranges::upper_bound(_keys, time, {}, &Key::time) - _keys.begin());
    const Key& a = _keys[next - 1];
    const Key& b = _keys[next];
    const float span = b.time - a.time;
    const float t = (time - a.time) / span;
    if (_linear) return a.value + (b.value - a.value) * t;
    return a.value + (b.value - a.value) * t * t * (3 - 2 * t) +
           span * t * (1 - t) * ((1 - t) * SlopeAt(next - 1) - t * SlopeAt(next));
}

float Curve::SlopeAt(std::size_t index) const {
    if (index == 0 || index + 1 == _keys.size()) return 0;
    const auto slope = [](const Key& a, const Key& b) {
        return (b.value - a.value) / std::max(b.time - a.time, 1e-6f);
    };
    const float before = slope(_keys[index - 1], _keys[index]);
    const float after = slope(_keys[index], _keys[index + 1]);
    // The harmonic mean keeps the curve between its keys; at a peak or a hold it lies flat.
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

}  // namespace Engine
