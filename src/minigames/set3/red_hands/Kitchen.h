#pragma once

#include "art/Peg.h"

namespace RedHands {

/// A sunny kitchen round a table with a checked cloth, whose top is at height 0; the rival sits across it, at +z.
Art::Peg& BuildKitchen(SceneObject& root);

}  // namespace RedHands
