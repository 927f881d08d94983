#pragma once

#include <optional>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMarkers.h"
#include "engine/navigation/NavSurface.h"

namespace Engine {

/// Questions to the navigation mesh of the running world. It is built, or built again, when first needed after a
/// surface, link or obstacle changed.
namespace Navigation {

/// The nearest point of an active surface within `maxDistance`, or none.
std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance);
/// Whether an agent could walk from one point to the other.
bool CanReach(Vec3 from, Vec3 to);
/// Builds now if anything changed.
void Build();
/// Builds again now, for ground whose colliders have moved: a floor that rose, a wall that went.
void Rebuild();
/// How long the last build took, in milliseconds of real time; for measurement only.
double LastBuildMilliseconds();
/// The mesh's polygons, each as the corners of its outline in the world, for drawing and tests.
std::vector<std::vector<Vec3>> Polygons(bool activeOnly = true);

}  // namespace Navigation
}  // namespace Engine
