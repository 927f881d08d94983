#pragma once

namespace DodgeBall::Tuning {

// The player's lean.
inline constexpr float XRotLimiter = 0.42f;    ///< Of the lean's quaternion z: about 50 degrees to either side.
inline constexpr float ZRotLimiter = 0.08f;    ///< Of its quaternion x: a little forward or back.
inline constexpr float DodgeSpeed = 14;        ///< The share of the way to the full lean that it goes in a second.
inline constexpr float CamXRotLimit = 0.025f;  ///< Of the camera's quaternion y, as it sways with the lean.
inline constexpr float CameraSway = 0.5f;      ///< Its share of the way a second.

// The throws.
inline constexpr float LaunchDelay = 0.3f;  ///< Seconds from the start to the first wobble's end at the earliest.
inline constexpr float XAxisChance = 0.3f;  ///< Of a wobble about the thrower's side axis rather than her front.
inline constexpr float WobbleMin = 0.5f;    ///< Seconds each way of a wobble, at least.
inline constexpr float WobbleMax = 0.8f;
inline constexpr float ShrinkSeconds = 0.2f;  ///< Of a ball on the rack as it is thrown.
inline constexpr float MissAfter = 3;         ///< Seconds after its throw that a ball that touched nothing is a miss.
inline constexpr int HitsToLose = 2;
inline constexpr float HeartSeconds = 0.5f;

// The balls and the court, in metres.
inline constexpr float BallRadius = 0.2f;
inline constexpr float ThrowDistance = 7.5f;  ///< From the player to the thrower.

// The ends.
inline constexpr float WinSeconds = 0.8f;
inline constexpr float LossSeconds = 0.5f;
inline constexpr float FallForce = 10;  ///< Pushing the limp player back, away from the thrower.

}  // namespace DodgeBall::Tuning
