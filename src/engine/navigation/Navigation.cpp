/*
 * Free functions that forward to the current map, which holds the mesh and its state.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavMap.h"

namespace Engine::Navigation {

std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance) {
    return NavMap::Current().Sample(point, maxDistance);
}

bool CanReach(Vec3 from, Vec3 to) { return NavMap::Current().CanReach(from, to); }

void Build() { NavMap::Current().Prepare(); }

void Rebuild() {
    // Prepare builds only if something is marked as changed, so the mark must come first to force
    // a build.
    NavMap::Current().MarkChanged();
    NavMap::Current().Prepare();
}

double LastBuildMilliseconds() { return NavMap::Current().BuildMilliseconds(); }

std::vector<std::vector<Vec3>> Polygons(bool activeOnly) { return NavMap::Current().Polygons(activeOnly); }

}  // namespace Engine::Navigation
