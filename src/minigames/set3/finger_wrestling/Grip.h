#pragma once

#include "art/Hand.h"
#include "art/Peg.h"

namespace FingerWrist {

/// The two gloves locked in a grip over the table, each with its animator of `HandKey` states.
struct Grip {
    Animator& player;
    Animator& rival;
    SceneObject& rivalThumb;  ///< The rival's thumb, under which the warning hangs.
};

/// One side of the grip: its glove's cuff and sleeve, and the peg whose hat its thumb wears.
struct GripSide {
    Art::HandLook glove;
    Art::PegLook peg;
};

/// The player's right hand comes from the near side, the rival's from across the table, at +z; the thumbs stand
/// side by side over the fists.
Grip BuildGrip(SceneObject& root, const GripSide& player, const GripSide& rival);

}  // namespace FingerWrist
