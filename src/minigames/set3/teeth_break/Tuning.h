#pragma once

#include "engine/Engine.h"

namespace TeethBreak::Tuning {

// The order of play.
inline constexpr float WinSeconds = 1;   ///< From the last tooth to the finish.
inline constexpr float LossSeconds = 1;  ///< From the last cork to the second chance: the ribbon's drop.

// The head's wandering, in metres of the plane it moves in.
inline constexpr int WanderMinX = -2, WanderMaxX = 2;  ///< Whole metres, the upper one left out.
inline constexpr int WanderMinY = 3, WanderMaxY = 11;
inline constexpr float WanderSeconds = 4;  ///< Of the longest move, from one corner of its range to the other.
inline constexpr float SameSpot = 0.1f;    ///< Metres within which a new target is drawn again.

// The gun.
inline constexpr int BulletMaxCounter = 100;
inline constexpr float FillTime = 1;                 ///< Seconds of holding before the first shot.
inline constexpr float SendBulletAmount = 0.2f;      ///< Seconds between shots.
inline constexpr float VibrationThreshold = 0.5f;    ///< Seconds to the first buzz of the charge; each next comes
inline constexpr float VibrationQuickening = 0.05f;  ///< this much sooner,
inline constexpr float VibrationFloor = 0.1f;        ///< and never sooner than this, once the gap would vanish.
inline constexpr float DragDivisor = 6;              ///< Pixels of drag to a metre of aim.
inline constexpr float AimMinX = -6, AimMaxX = 6;    ///< Metres.
inline constexpr float AimMinY = 0, AimMaxY = 14;
inline constexpr float AimSmoothTime = 0.1f;
inline constexpr float BulletSeconds = 0.5f;  ///< Of a bullet's flight to the aim point.
inline constexpr float ShakeLeft = 0.01f;     ///< Metres of the charging gun's shake.
inline constexpr float ShakeWidth = 0.02f;
inline constexpr float ScaledUp = 1.1f;  ///< Of the gun between shots.
inline constexpr float RecoilSeconds = 0.01f;
inline constexpr float LineReach = 100;  ///< Metres of the aim line beyond the gun.

}  // namespace TeethBreak::Tuning
