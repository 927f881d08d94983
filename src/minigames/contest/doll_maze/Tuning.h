#pragma once

namespace DollMaze::Tuning {

constexpr float TutorialSeconds = 0.5f;   ///< Seconds from the first touch to the hint going.
constexpr float WinSeconds = 0.7f;        ///< Seconds from reaching the finish to the end of the attempt.
constexpr float LossSeconds = 0.5f;       ///< Seconds from being seen to the second chance.
constexpr float FinishRunSeconds = 0.5f;  ///< Seconds the runner takes to run on to its mark after the finish.
constexpr float Gravity = 0.1f;           ///< Of the runner's mover, in its own units.
constexpr float FollowRate = 5;           ///< Of the camera, per second.

}  // namespace DollMaze::Tuning
