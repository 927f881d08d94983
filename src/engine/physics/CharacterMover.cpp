#include "engine/physics/CharacterMover.h"

#include "engine/physics/bullet/Simulation.h"

namespace Engine {
namespace {

constexpr int MostStrides = 64;
constexpr int MostPushes = 4;
/// An overlap this slight is left, so that one who stands keeps touching the ground.
constexpr float Skin = 0.002f;

}  // namespace

CharacterMover::CharacterMover(const CharacterMoverSetup& setup)
    : Collider({.volume = Volume::Capsule(setup.radius, setup.height),
                .centre = {0, setup.height / 2, 0},
                .meets = setup.meets}),
      _groundCosine(std::cos(Radians(setup.slopeLimit))) {}

void CharacterMover::Move(Vec3 offset) {
    if (!IsRunning()) return;
    _grounded = false;
    const float stride = volume.size.x * Object().WorldScale().x / 4;
    for (int i = 0; i < MostStrides && Length(offset) > 1e-6f; ++i) {
        const Vec3 step = MoveTowards({}, offset, stride);
        Object().Move(step);
        offset -= step;
        PushOut(offset);
    }
}

void CharacterMover::PushOut(Vec3& remaining) {
    for (int i = 0; i < MostPushes; ++i) {
        const auto overlap = Detail::Simulation::Current().DeepestOverlap(*this);
        if (!overlap) return;
        const auto [normal, depth] = *overlap;
        const bool ground = normal.y >= _groundCosine;
        _grounded |= ground;
        if (ground) remaining.y = std::max(remaining.y, 0.0f);
        if (!ground) remaining -= normal * std::min(glm::dot(remaining, normal), 0.0f);
        if (depth <= 2 * Skin) return;
        // Straight up off the ground, or it would creep down every slope.
        Object().Move((ground ? Axis::Up / normal.y : normal) * (depth - Skin));
    }
}

}  // namespace Engine
