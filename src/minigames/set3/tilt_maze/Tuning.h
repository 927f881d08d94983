#pragma once

#include "engine/Engine.h"

namespace TiltMaze::Tuning {

// The board.
inline constexpr float MaxAngleX = 13;  ///< Degrees it rolls left or right at the stick's full reach.
inline constexpr float MaxAngleY = 13;  ///< Degrees it tips away or toward the player at the stick's full reach.
inline constexpr float TiltRate = 7;    ///< The share of the way to the wanted tilt that it turns in a second.
inline constexpr float Cell = 0.62f;    ///< Metres a square of a maze's plan.
inline constexpr float WallHeight = 0.42f;
inline constexpr float FloorThickness = 0.3f;

// The marble.
inline constexpr float BallRadius = 0.22f;
inline constexpr float BallMass = 1;
inline constexpr float HoleRadius = 0.27f;  ///< Of the hole's mouth; a marble drops in once its middle is over it.

// The stick.
inline constexpr float StickRadiusShare = 1 / 6.5f;  ///< Of the screen's width: the finger's reach for a full tilt.

// The clock.
inline constexpr float InitialTimeInSeconds = 60;

// The ends.
inline constexpr float FallDelay = 0.2f;     ///< Seconds before a marble in a hole starts to shrink.
inline constexpr float FallSeconds = 0.3f;   ///< Of its shrinking and its move into the hole.
inline constexpr float GoalSeconds = 0.35f;  ///< Of its move into the goal.
inline constexpr float WinSeconds = 0.5f;
inline constexpr float LossSeconds = 0.5f;

}  // namespace TiltMaze::Tuning
