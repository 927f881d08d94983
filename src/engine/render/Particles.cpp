/*
 * Moves a list of particles frame by frame and adds new ones. `Play` puts the burst into `_due`, a
 * running debt of births, and `Advance` adds the stream's share to it. `Bear` then pays the debt
 * one whole particle at a time.
 */
#include "engine/render/Particles.h"

namespace Engine {

Particles::Particles(ParticleRules rules, bool flat) : _rules(std::move(rules)), _flat(flat) {
    static Static<Dice> seeds;
    // Each emitter draws its own seed from shared dice, so that two with equal rules still differ.
    _dice = Dice{seeds->Bits()};
}

void Particles::Play() {
    _streaming = _rules.rate > 0;
    _elapsed = 0;
    _due = float(_rules.burst);
}

void Particles::Clear() {
    _particles.clear();
    _streaming = false;
    _due = 0;
}

void Particles::Advance(SceneObject& source) {
    if (!IsPlaying()) return;
    const float seconds = _rules.realTime ? Time::Step : Time::Delta();
    // Decay by `exp` doesn't depend on the frame length: two steps of half the time keep as much
    // speed as one whole step.
    const float kept = std::exp(-_rules.drag * seconds);
    for (Particle& particle : _particles) {
        particle.velocity = particle.velocity * kept + _rules.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds / particle.life;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= 1; });

    if (_streaming) {
        _due += _rules.rate * seconds;
        _elapsed += seconds;
        _streaming = _rules.loops || _elapsed < _rules.duration;
    }
    // The fraction left over waits for the next frame: a rate of 30 at 1/60 s adds 0.5, so one is
    // born every second frame.
    for (; _due >= 1; --_due) Bear(source);
    if (_rules.destroysObject && !IsPlaying()) source.Destroy();
}

void Particles::Bear(const SceneObject& source) {
    // An even choice of the cosine spreads directions evenly over the sphere's surface; choosing
    // the angle evenly would crowd them at the pole.
    const float up = _dice.Range(std::cos(Radians(_rules.spread)), 1);
    const Vec2 around = OnCircle(_dice.Range(0, 360)) * std::sqrt(std::max(1 - up * up, 0.0f));
    const Vec3 direction =
        _flat ? Vec3{OnCircle(90 + _dice.Range(-_rules.spread, _rules.spread)), 0} : Vec3{around.x, up, around.y};
    const Vec3 place{_dice.Value() - 0.5f, _dice.Value() - 0.5f, _dice.Value() - 0.5f};
    const float scale = std::abs(source.WorldScale().x);
    _particles.push_back({
        .position = source.ToWorld(place * _rules.area),
        .velocity = source.Rotation() * direction * _dice.Range(_rules.speed) * scale,
        .axis = Normalized(_dice.InBall()),
        .angle = _rules.spin.high == 0 ? 0 : _dice.Range(0, 360),
        .spin = _dice.Range(_rules.spin) * (place.x < 0 ? -1.0f : 1.0f),
        .size = _dice.Range(_rules.size) * scale,
        .age = 0,
        .life = std::max(_dice.Range(_rules.life), Time::Step),
        .color = _dice.Pick(_rules.colors),
        .look = _dice.Below(1 << 16),
    });
}

}  // namespace Engine
