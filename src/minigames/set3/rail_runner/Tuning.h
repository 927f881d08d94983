#pragma once

#include "engine/Engine.h"

namespace RailRunner::Tuning {

// The handles.
inline constexpr float HandleLimit = 40;  ///< Handle units either way from the middle.
inline constexpr float TrackLimit = 30;   ///< Degrees the track tilts at a handle's limit.
inline constexpr float Speed = 0.17f;     ///< Handle units per pixel that a finger drags.
inline constexpr float ResetTime = 0.8f;  ///< Seconds for the handles and the track to come back level.
inline constexpr float HandlePixels = 6;  ///< Canvas pixels a handle unit on the screen.
/// Degrees a second that the track turns at most after its handle: a flick of the handle tilts it briskly but does
/// not fling the marble off.
inline constexpr float TrackTopSpeed = 70;

// The clock.
inline constexpr float CountdownSeconds = 30;

// The track and the marble, in metres.
inline constexpr float PivotHeight = 2.6f;  ///< Of the track's pivot above the catch tray.
inline constexpr float RailWidth = 0.34f;
inline constexpr float BallRadius = 0.2f;
inline constexpr float BallDrag = 0.3f;    ///< The rail's hold on a rolling marble, which slows it a little.
inline constexpr float DropHeight = 0.9f;  ///< Above the rail, where the marble is let go.

// The camera.
inline constexpr float PlayFieldOfView = 70;  ///< It widens to this at the first tap.
inline constexpr float ZoomSeconds = 0.25f;

// The ends.
inline constexpr float WinSeconds = 0.5f;
inline constexpr float LossSeconds = 0.5f;

}  // namespace RailRunner::Tuning
