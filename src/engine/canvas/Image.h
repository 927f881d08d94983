#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/render/Particles.h"

namespace Engine {

struct ImageSetup {
    TexturePtr picture;
    Color color;  ///< Multiplies the picture.
    Fill fill;
};

/// A texture stretched over its rectangle.
class Image final : public Graphic, public ImageSetup {
public:
    using Setup = ImageSetup;

    explicit Image(ImageSetup setup = {}) : ImageSetup(std::move(setup)) {}

    void Draw(QuadList& quads) const override;
};

/// Particles on a screen canvas, each showing one of the pictures.
class ImageEmitter final : public EmitterOn<Graphic> {
public:
    ImageEmitter(ParticleRules rules, std::vector<TexturePtr> pictures)
        : EmitterOn(std::move(rules), true), _pictures(std::move(pictures)) {}

    void Draw(QuadList& quads) const override;

private:
    std::vector<TexturePtr> _pictures;
};

}  // namespace Engine
