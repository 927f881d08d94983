/*
 * Turns a 64-bit counter into well-mixed bits, from which the other rolls are derived. Each roll
 * moves the state on, so results depend on the order of calls.
 */
#include "engine/core/Chance.h"

#include "engine/core/Static.h"

namespace Engine {

std::uint64_t Dice::Bits() {
    std::uint64_t z = _state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

float Dice::Value() { return float(Bits() >> 40) / float((1 << 24) - 1); }

int Dice::Below(int count) { return count <= 0 ? 0 : int(Bits() % std::uint64_t(count)); }

// The count is taken in 64 bits, since the full int range would overflow an int. An empty or
// single-value range uses up no roll.
int Dice::FromTo(int low, int high) {
    if (high <= low) return low;
    return int(low + std::int64_t(Bits() % std::uint64_t(std::int64_t(high) - low + 1)));
}

Vec2 Dice::InCircle() {
    const float angle = Range(0, 360);
    // The root spreads points evenly by area: a roll of 0.25 lands at radius 0.5, which encloses a
    // quarter of the disc.
    return OnCircle(angle) * std::sqrt(Value());
}

Vec3 Dice::InBall() {
    while (true) {
        const Vec3 point{Range(-1, 1), Range(-1, 1), Range(-1, 1)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Dice& Chance() {
    static Static<Dice> dice;
    return *dice;
}

}  // namespace Engine
