#pragma once

#include "art/Peg.h"

namespace Art {

/// The art kit's own layer: the parts of a ragdoll meet the world but not one another.
inline constexpr Layer RagdollLayer = Layer(31);

/// Gives each part of a peg a kinematic body, jointed at the neck, shoulders and hips, so that the clips go on moving
/// it. Making the bodies dynamic and stopping the animator lets the peg fall as a ragdoll. Returns the
/// bodies, the torso first.
std::vector<Ref<Body>> AddRagdoll(Peg& peg);

}  // namespace Art
