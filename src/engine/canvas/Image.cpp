#include "engine/canvas/Image.h"

namespace Engine {

void Image::Draw(QuadList& quads) const {
    if (!picture) return;
    quads.Add({.kind = Quad::Kind::Picture,
               .rect = GetRect().LocalRect(),
               .picture = picture.get(),
               .color = color,
               .fill = fill});
}

void ImageEmitter::Draw(QuadList& quads) const {
    // Picture by picture, so that each is one draw call.
    for (std::size_t look = 0; look < _pictures.size(); ++look) {
        for (const auto& particle : _particles.All()) {
            if (std::size_t(particle.look) % _pictures.size() != look) continue;
            Mat4 placement = glm::mat4_cast(TurnAbout(Axis::Forward, particle.angle));
            placement[3] = {particle.position.x, particle.position.y, 0, 1};
            quads.SetPlacement(placement);
            quads.Add({.kind = Quad::Kind::Picture,
                       .rect = Rect::Around({}, Vec2{_particles.SizeOf(particle)}),
                       .picture = _pictures[look].get(),
                       .color = particle.color});
        }
    }
}

}  // namespace Engine
