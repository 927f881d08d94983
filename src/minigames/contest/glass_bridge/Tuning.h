#pragma once

#include "engine/Engine.h"

/// The numbers that tune the crossing.
namespace GlassBridge::Tuning {

inline constexpr float TimeLimit = 30;      ///< Seconds, where a bridge gives none of its own.
inline constexpr float WinSeconds = 0.8f;   ///< From the cheer to the finish.
inline constexpr float LossSeconds = 0.5f;  ///< From the fall to the second chance.

inline constexpr float HopSeconds = 0.5f;         ///< A hop to the next row; a checkpoint takes two.
inline constexpr float SafeHintSeconds = 0.8f;    ///< The safe glass glows green this long, and back.
inline constexpr float UnsafeHintSeconds = 0.2f;  ///< The row's breaking glass glows red this long, and back.
inline constexpr float BreakSeconds = 0.45f;      ///< From landing on breaking glass to its break.
inline constexpr float TurnSeconds = 0.2f;        ///< The turn to cheer at the far end.

inline constexpr float FollowSpeed = 5;              ///< Of the camera's easing, a second.
inline constexpr float FinishSeconds = 0.4f;         ///< The camera's swing round at the far end,
inline constexpr float SettleSeconds = 0.2f;         ///< and its rest before it stops following.
inline constexpr float FinishRotationX = 20;         ///< Degrees that the camera looks down at the end.
inline constexpr Vec3 FinishOffset{0, 3.4f, -6.4f};  ///< Metres from the contestant, at the end.

}  // namespace GlassBridge::Tuning
