#pragma once

#include "art/Parts.h"

namespace Art {

enum class Effect {
    Confetti,  ///< A fountain of paper, 4 high.
    Puff,      ///< A little cloud of dust, 1 across.
    Sparks,    ///< Stars that fly out, 2 across.
    Splash,    ///< A crown of water thrown up, 6 high.
};

/// An emitter that waits to be played. The pose's scale sizes the whole effect, and its up axis aims it.
Emitter& AddEffect(SceneObject& parent, Effect effect, const Pose& pose = {});
/// The same, hidden: it plays each time its object is switched on, as confetti at a win.
Emitter& AddEffectOnShow(SceneObject& parent, Effect effect, const Pose& pose = {});
/// Plays an effect once at a world point, under `owner`, and then removes it.
Emitter& PlayEffect(SceneObject& owner, Effect effect, Vec3 worldPoint, float scale = 1);

/// Paper that bursts upward from the middle of a canvas rectangle when its object is switched on, in real time.
ImageEmitter& AddScreenConfetti(SceneObject& parent, std::string name, const Place& place);

}  // namespace Art
