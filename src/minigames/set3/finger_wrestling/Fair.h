#pragma once

#include "art/Peg.h"

namespace FingerWrist {

/// A wrestling table at a country fair toward evening: a trestle top with a little roped ring painted on it, whose top
/// is at height 0, hay bales, a red barn and lights strung over it. The rival sits across the table, at +z.
Art::Peg& BuildFair(SceneObject& root, const Art::PegLook& rival);

}  // namespace FingerWrist
