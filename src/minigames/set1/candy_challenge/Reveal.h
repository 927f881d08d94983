#pragma once

#include "minigames/common/Game.h"

namespace CandyChallenge {

struct RevealSetup {
    Ref<SceneObject> _shape;
    Ref<Emitter> _confetti;
    std::vector<Ref<SceneObject>> _hidden;  ///< What the stage needed and the moment does not.
};

/// The moment of the win: once the last piece is off, the shape jumps for joy in a burst of paper.
class Reveal final : public ComponentWith<RevealSetup> {
public:
    using ComponentWith::ComponentWith;

    void Play();
};

}  // namespace CandyChallenge
