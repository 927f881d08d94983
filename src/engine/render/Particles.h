#pragma once

#include "engine/core/Chance.h"
#include "engine/core/Color.h"
#include "engine/motion/Curve.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// How particles are born and move. They leave along their object's up axis. On a canvas, lengths are pixels.
struct ParticleRules {
    int burst = 0;       ///< Born at once.
    float rate = 0;      ///< Born each second, for `duration`.
    float duration = 0;  ///< Seconds.
    bool loops = false;
    bool playsOnEnable = false;
    bool realTime = false;
    bool destroysObject = false;  ///< When the last particle is gone.

    Vec3 area;           ///< The size of the box that they are born in.
    float spread = 180;  ///< Degrees off the up axis.
    Between life = 1;
    Between speed = 1;
    Between size = 0.2f;
    Between spin = 0;  ///< Degrees a second.
    Vec3 gravity;
    float drag = 0;
    Curve sizeOverLife = {{0, 0.4f}, {0.15f, 1}, {0.7f, 1}, {1, 0}};
    std::vector<Color> colors = {Color{}};
};

/// The particles of an emitter, in space or on a canvas. They roll their own dice, so effects never change a game.
class Particles {
public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Vec3 axis;
        float angle;
        float spin;
        float size;
        float age;  ///< From 0 to 1.
        float life;
        Color color;
        int look;  ///< Any number, for choosing among shapes.
    };

    Particles(ParticleRules rules, bool flat);

    /// Starts the burst and the stream afresh; particles that are under way go on.
    void Play();
    /// Ends the stream.
    void Stop() { _streaming = false; }
    void Clear();
    bool IsPlaying() const { return _streaming || _due >= 1 || !_particles.empty(); }
    void Advance(SceneObject& source);

    ParticleRules& Rules() { return _rules; }
    const std::vector<Particle>& All() const { return _particles; }
    float SizeOf(const Particle& particle) const { return particle.size * _rules.sizeOverLife.At(particle.age); }

private:
    void Bear(const SceneObject& source);

    ParticleRules _rules;
    bool _flat;
    Dice _dice;
    std::vector<Particle> _particles;
    bool _streaming = false;
    float _elapsed = 0;
    float _due = 0;
};

/// What both kinds of emitter do with their particles.
template <class Base>
class EmitterOn : public Base {
public:
    EmitterOn(ParticleRules rules, bool flat) : _particles(std::move(rules), flat) {}

    void Play() { _particles.Play(); }
    void Stop() { _particles.Stop(); }
    bool IsPlaying() const { return _particles.IsPlaying(); }
    ParticleRules& Rules() { return _particles.Rules(); }

protected:
    Particles _particles;

private:
    void OnEnable() override {
        if (Rules().playsOnEnable) Play();
    }
    void OnAfterFrame() override { _particles.Advance(this->Object()); }
    void OnDisable() override { _particles.Clear(); }
};

}  // namespace Engine
