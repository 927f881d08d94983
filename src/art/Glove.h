#pragma once

#include "art/Parts.h"

namespace Art {

/// Where the tip of the glove's brush is, in the space of the glove's object, when nothing moves the glove.
inline constexpr Vec3 BrushTip{0, -2.23f, 0.55f};

/// A white glove with a rolled cuff and jointed fingers, fisted round a paintbrush whose tip points down and ahead,
/// toward +z. Clips move its part "Glove"; the point "Tip" rides on the brush.
/// The bristles are the part "Bristles". The sleeve behind the cuff runs up and back, toward -z.
SceneObject& AddBrushGlove(SceneObject& parent, std::string name, Color cuff, Color sleeve, const Pose& pose = {});

}  // namespace Art
