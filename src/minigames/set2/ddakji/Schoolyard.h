#pragma once

#include "engine/Engine.h"

namespace Ddakji {

/// Where the chalk count hangs: on the board on the back wall, facing the players.
inline const Vec3 BoardFace{-0.95f, 1.75f, 5.6f};

/// A corner of the schoolyard: two painted walls that meet behind the rival, with a drainpipe in the corner, a bench
/// and a bike rack along them, a tree over the wall, and chalk games on the ground.
void BuildSchoolyard(SceneObject& root);

}  // namespace Ddakji
