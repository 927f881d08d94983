#pragma once

#include "engine/core/Math.h"

/// Every number that tunes the candy's play. What changes from level to level is in `Levels.h`.
namespace CandyChallenge::Tuning {

// The needle stage.

/// Down and up of the needle, its bob and its trip back to the start: seconds.
inline constexpr float NeedleMoveSeconds = 0.1f;
/// The needle's holder when the finger is up: the rig's units (half a unit of the candy's).
inline constexpr float NeedleLiftedHeight = 30;
/// The needle's bob while it scratches: units of the candy.
inline constexpr float NeedleBobHeight = 0.25f;
/// Lean of the needle for each unit it is from the middle: degrees.
inline constexpr float NeedleTiltPerUnit = 0.6f;
/// How far the needle goes between two bursts of crumbs: units.
inline constexpr float CrumbEvery = 0.12f;
/// How far the aim ring must go in a frame to count as moving: units.
inline constexpr float MovingThreshold = 0.006f;
/// The tip's look down for the outline: units.
inline constexpr float RayLength = 2;
/// Of moving off the outline, over the whole stage, before the candy cracks: seconds.
inline constexpr float FailSeconds = 0.75f;
/// Between two buzzes of the needle: seconds.
inline constexpr float HapticGap = 0.03f;
inline constexpr Between OnOutlineIntensity{0.45f, 1}, OnOutlineSharpness{0.75f, 1};
inline constexpr Between OffOutlineIntensity{0.85f, 1}, OffOutlineSharpness{0.25f, 1};
/// The two halves of a piece that the needle cracks turn apart: degrees.
inline constexpr float CrackDegrees = 10;
/// The needle shrinks away once the outline is traced: seconds.
inline constexpr float PutAwaySeconds = 1;

/// The stamped line, from its middle to its edge: units.
inline constexpr float GrooveWidth = 0.018f;
/// The band around the line whose scratched texels count as tracing it, from its middle: units.
inline constexpr float TracedWidth = 0.045f;

// The crack stage.

/// From the camera's move to the first swing of the bar: seconds.
inline constexpr float BarDelay = 1;
/// The hand reaches for a piece: seconds.
inline constexpr float ReachSeconds = 0.3f;
/// A broken piece leaves the hand: seconds after the stop.
inline constexpr float DetachSeconds = 0.31f;
/// The next piece is taken: seconds after the stop.
inline constexpr float NextPieceSeconds = 1;
/// A piece that leaves drops to this height, in units, over this many seconds, and turns a quarter in the other.
inline constexpr float DropHeight = -3;
inline constexpr float DropSeconds = 15;
inline constexpr float TurnSeconds = 0.7f;
inline constexpr Between BreakIntensity{0.55f, 0.81f};

/// The bar's first leg of the swing: seconds.
inline constexpr float FirstLegSeconds = 1.5f;
/// Either side of the middle: degrees.
inline constexpr float SwingDegrees = 55;
/// The bar's scale when it shows.
inline constexpr float BarShownScale = 0.0565f;
inline constexpr float BarGrowSeconds = 0.25f;
inline constexpr float BarShrinkSeconds = 0.2f;
inline constexpr float BarShrinkDelay = 0.4f;
/// A stop recolours the bar this much later: seconds.
inline constexpr float RecolourSeconds = 0.75f;

// The ending.

/// From the last piece off to the finish: seconds.
inline constexpr float WinDelay = 0.5f;
/// From the crack to the finish: seconds.
inline constexpr float LossDelay = 1.5f;

}  // namespace CandyChallenge::Tuning
