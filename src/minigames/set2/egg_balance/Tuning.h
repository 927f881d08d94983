#pragma once

namespace EggBalance::Tuning {

// The bar, in degrees; + tips it to the left.
inline constexpr float TapDegrees = 12;         ///< A tap's turn, and every tipping step after the first tap.
inline constexpr float TapSeconds = 0.1f;       ///< Of a tap's turn.
inline constexpr float TipStepSeconds = 0.06f;  ///< Of one tipping step.
inline constexpr float DriftRate = 15;          ///< Degrees a second that a tipped bar drifts toward its fall.
inline constexpr float TipWindow = 4;           ///< How near the tipped angle a tipping step stops.
inline constexpr float DriftWindow = 3;         ///< How near the fall angle a drift falls.
inline constexpr float TapWindow = 2;           ///< How near the fall or the balanced angle a tap's turn counts.
inline constexpr float TipDelaySeconds = 0.4f;  ///< Of walking balanced before the bar tips again.
inline constexpr float BarGoneSeconds = 0.25f;  ///< The bar shrinking away when the walk ends.

// The end.
inline constexpr float TurnSeconds = 0.15f;        ///< The walker turning round at the finish.
inline constexpr float WinSeconds = 0.5f;          ///< From the finish line to the end.
inline constexpr float LossSeconds = 2;            ///< From the fall to the second chance.
inline constexpr float FinishGlideSeconds = 0.4f;  ///< Of the camera's move to its finish offset...
inline constexpr float FinishStopSeconds = 0.2f;   ///< ...after which it stays where it is.

}  // namespace EggBalance::Tuning
