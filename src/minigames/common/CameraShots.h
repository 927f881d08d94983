#pragma once

#include <span>

#include "minigames/common/Game.h"

/// Where a camera stands and what it looks at, in its parent's space.
struct CameraShot {
    Vec3 position;
    Vec3 aim;
};

/// A glide of the camera from one shot to another, played by the trigger of its name, which raises its cue on
/// arrival.
struct CameraMove {
    std::string trigger;
    CameraShot to;
    float seconds = 1.2f;
    std::string cue;  ///< None raises nothing.
    /// Where the glide starts; none starts it where the move before it ended (or at the first shot).
    std::optional<CameraShot> from;
};

/// A game's camera for a play in stages that its moves set: it waits at `first` until a move's trigger glides it on,
/// and an `AnimEventTriggerDetector` on it relays each move's cue, so that the stage it has reached can begin.
/// Its animator is on the camera's object.
Camera& AddCameraShots(SceneObject& parent, const CameraShot& first, std::span<const CameraMove> moves,
                       float fieldOfView = 50);
