#pragma once

#include "engine/Engine.h"

namespace RockPaperScissors {

/// The games parlour round the card table: a papered wall with a shelf of toys, a lamp over the table and a floor of
/// boards.
void BuildParlour(SceneObject& root);
/// The card table, its top at height 0 and centred on the origin, with this felt.
void BuildTable(SceneObject& parent, Color felt);

}  // namespace RockPaperScissors
