#pragma once

#include "minigames/common/Stage.h"
#include "minigames/set1/candy_match/Candy.h"

/// The six candies. Each has a shape and a colour of its own, so that no two are confused at a glance.
namespace CandyMatch {

Color ColorOf(Shape shape);
/// Upright, facing -z, about 0.6 across, centred on its object.
SceneObject& AddCandy(SceneObject& parent, Shape shape, const Pose& pose = {});
/// The flat print of a candy in a slot, to show what belongs there.
SceneObject& AddCandyPrint(SceneObject& parent, Shape shape, const Pose& pose = {});

}  // namespace CandyMatch
