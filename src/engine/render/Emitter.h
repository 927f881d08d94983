/*
 * Draws each particle as a turned and scaled copy of one shape, in a matte, glowing, shadowless
 * material whose colour alone differs between particles.
 */
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Particles.h"

namespace Engine {

/// Particles in space, each a small copy of a shape that is 1 across.
class Emitter final : public EmitterOn<Drawable> {
public:
    Emitter(ParticleRules rules, Shape shape, float glow = 0.4f)
        : EmitterOn(std::move(rules), false), _shape(std::move(shape)), _glow(glow) {}

    void Draw(DrawList& list) const override {
        Material material = Material{}.Matte().Glow(_glow).NoShadow();
        for (const auto& particle : _particles.All()) {
            // The shape is 1 across, so the particle's size serves directly as the scale; the
            // position then fills the last column.
            Mat4 placement{glm::mat3_cast(TurnAbout(particle.axis, particle.angle)) * _particles.SizeOf(particle)};
            placement[3] = {particle.position, 1};
            material.color = particle.color;
            list.Add(_shape, material, placement, Object().WorldOpacity());
        }
    }

private:
    Shape _shape;
    float _glow;
};

}  // namespace Engine
