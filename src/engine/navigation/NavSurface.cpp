/*
 * Toggling a surface goes through Switch instead of marking the mesh as changed.
 */
#include "engine/navigation/NavSurface.h"

#include "engine/navigation/NavMap.h"

namespace Engine {

NavSurface::~NavSurface() {
    // A surface never created has not joined the map.
    if (_joined) NavMap::Current().MarkChanged();
}

void NavSurface::OnCreate() {
    _joined = true;
    NavMap::Current().Join(*this);
}

void NavSurface::OnEnable() { NavMap::Current().Switch(*this, true); }

void NavSurface::OnDisable() { NavMap::Current().Switch(*this, false); }

}  // namespace Engine
