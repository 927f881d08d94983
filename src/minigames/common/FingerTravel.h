#pragma once

#include "minigames/common/Game.h"

/// The bounds, in the tool's parent's space, within which a finger's travel moves a tool over a surface.
struct TravelBounds {
    float xMin = -1, xMax = 1;
    float zMin = -1, zMax = 1;
};

/// A tool held over a surface that follows the finger's travel, not the finger: each drag moves an unsmoothed target
/// by its travel within bounds, and the tool is sprung after the target. The candy's needle and the sugar tube both
/// move so.
class FingerTravel {
public:
    /// `step` is the tool's distance per screen pixel of the finger's travel; a negative one moves it the other way.
    FingerTravel(float step, TravelBounds bounds) : _step(step), _bounds(bounds) {}

    /// Moves `target` by the travel of a drag, across x and, for the screen's height, z.
    Vec3 Drag(SceneObject& target, Vec2 travel) const;
    /// Springs `tool` after `target` over x and z, and y too unless `keepHeight`; `smoothTime` is the spring's.
    void Follow(SceneObject& tool, const SceneObject& target, float smoothTime, bool keepHeight);

private:
    float _step;
    TravelBounds _bounds;
    Vec3 _velocity{0};
};
