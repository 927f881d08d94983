#pragma once

#include "engine/Engine.h"

namespace ObstacleJump::Tuning {

// The ring, in metres.
inline constexpr float RingRadius = 3.6f;    ///< From the pivot to the feet of each jumper.
inline constexpr float BarReach = 4.6f;      ///< From the pivot to the bar's padded tip.
inline constexpr float BarThickness = 0.2f;  ///< Across the bar, the way it sweeps.
inline constexpr float BarHeight = 0.22f;    ///< Of the bar's middle above the mat.
inline constexpr float StandRadius = 0.25f;  ///< Of the column a standing jumper fills, which the bar hits.
inline constexpr float StandHeight = 1.25f;  ///< Of that column, from just above the mat.
inline constexpr float JumpHeight = 1.6f;    ///< Of the top of a jump above the mat.

// What the jumpers watch for, in metres around their feet.
inline constexpr float CheckObstacleRadius = 0.73f;  ///< The bar this near: jump.
inline constexpr float WarningDistance = 1.3f;       ///< Beyond that, where the player's warning starts.
inline constexpr float TutorialDistance = 0.2f;      ///< Beyond that, where the first pass pauses for the hint.
inline constexpr float WarningSeconds = 0.5f;        ///< A warning's length; it repeats while the bar is near.

// The rivals.
inline constexpr Between LateJump{0.1f, 0.3f};  ///< Seconds late of a rival's jump once its sure ones are spent.
inline constexpr float DecisionRest = 2;        ///< Seconds after a decision before a rival decides again.

// The bar's hit.
inline constexpr float HitForce = 2.2f;      ///< Impulse on each part of a jumper the bar knocks over.
inline constexpr float ExplosionRadius = 3;  ///< Around the point of the hit, where that impulse fades out.

// The bar's pace, in degrees a second. Every jump lasts as long as the bar takes to sweep 30 degrees.
inline constexpr float FlyFactor = 20;          ///< A jump rises for this over the speed, in seconds.
inline constexpr float AnimationFactor = 1.5f;  ///< The jump clips play at the speed times this over 40.
inline constexpr float TopSpeed = 150;          ///< However long a level lasts, the bar turns no faster.

/// At its top speed the bar moves less in one physics step than half a jumper's width, so it never passes through
/// one between two steps.
static_assert(TopSpeed / 60 * Pi / 180 * (RingRadius + StandRadius) < StandRadius);
/// And it comes round again after a rival's rest is over, so that the rest never costs a rival its jump.
static_assert(360 / TopSpeed > DecisionRest);

// How a knocked-over rival leaves the ring.
inline constexpr float LieSeconds = 1.4f;  ///< It lies where it fell.
inline constexpr float PopSeconds = 0.3f;  ///< Then it shrinks away in a puff.

// The end.
inline constexpr float WinSeconds = 0.4f;   ///< From the last rival's fall to the finish.
inline constexpr float LossSeconds = 0.5f;  ///< From the player's fall to the second chance.

}  // namespace ObstacleJump::Tuning
