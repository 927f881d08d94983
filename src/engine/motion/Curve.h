#pragma once

#include <initializer_list>
#include <vector>

namespace Engine {

/// A value over time, through keys given in order of time. It is smooth and never overshoots a key.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : _keys(keys) {}
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}
    /// A value that never changes.
    Curve(float value) : _keys{{0, value}} {}

    /// Straight lines between the keys.
    static Curve Linear(std::initializer_list<Key> keys);
    static Curve Linear(std::vector<Key> keys);
    /// From `first` to `second` and back, once in `period`.
    static Curve Swing(float first, float second, float period) {
        return {{0, first}, {period / 2, second}, {period, first}};
    }

    /// Before the first key and after the last, their values; 0 with no keys.
    float At(float time) const;
    float Duration() const { return _keys.empty() ? 0 : _keys.back().time; }

private:
    float SlopeAt(std::size_t index) const;

    std::vector<Key> _keys;
    bool _linear = false;
};

}  // namespace Engine
