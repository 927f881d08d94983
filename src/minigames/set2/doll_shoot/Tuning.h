#pragma once

#include "engine/Engine.h"

namespace DollShoot::Tuning {

// The order of play.
inline constexpr float WinSeconds = 0.8f;   ///< From the hit that reaches the target to the finish.
inline constexpr float LossSeconds = 1.3f;  ///< From a doll turning cross to the second chance.
inline constexpr float SpawnJitter = 0.2f;  ///< Seconds either way of a level's spawn gap.
inline constexpr int BonusScore = 5;        ///< What a bonus doll counts; any other counts 1.
inline constexpr float BarSeconds = 0.5f;   ///< Of the bar's growth after a hit.

// The dolls.
inline constexpr float BonusSpeedFactor = 7.0f / 4;  ///< A bonus doll's speed, to the level's.
inline constexpr float SpeedJitter = 0.2f;           ///< Metres a second either way, drawn each frame.
inline constexpr float ClipSpeedMin = 1;             ///< Of a doll's walk, drawn at each spawn.
inline constexpr float ClipSpeedMax = 1.1f;
inline constexpr float DollScale = 0.55f;  ///< Of a Keeper, who stands 3 tall.

// The cannon.
inline constexpr float YawMin = -35, YawMax = 35;  ///< Degrees.
inline constexpr float PitchMin = 5, PitchMax = 35;
inline constexpr float DragDivisor = 6;              ///< Pixels of drag to one step of aim.
inline constexpr float DistanceToAngleFactor = 430;  ///< Degrees of aim per step, per screen dot an inch.
inline constexpr float ScreenDpi = 400;              ///< Dots an inch that the logical screen is taken to have.
inline constexpr float FireCoolDown = 0.3f;          ///< Seconds after a throw in which the cannon throws nothing.
inline constexpr float CrosshairReach = 8;           ///< Metres that the crosshair looks ahead for a doll.
inline constexpr float CrosshairSmoothTime = 0.08f;
inline constexpr float AutoFireGap = 1.2f;  ///< Seconds after the crosshair's own throw before it throws again.
inline constexpr float AimAhead = 1.5f;     ///< Metres past the crosshair that a bag is thrown at.

// The bags.
inline constexpr float BagSpeed = 35;       ///< Metres a second.
inline constexpr float BagHideSeconds = 3;  ///< From a bag's first touch of anything to its hiding.
inline constexpr float BagRadius = 0.14f;
inline constexpr int BagCount = 11;

}  // namespace DollShoot::Tuning
