#pragma once

#include "engine/Engine.h"

/// The numbers that tune the race.
namespace RedLightGreenLight::Tuning {

inline constexpr float WinSeconds = 2;     ///< From the line to the finish.
inline constexpr float CaughtSeconds = 3;  ///< From the catch to the second chance.

inline constexpr Between GreenSeconds{3, 5};  ///< The doll looks away this long,
inline constexpr float WarningSeconds = 1;    ///< and warns in its last second,
inline constexpr Between RedSeconds{2, 4};    ///< then looks this long.
inline constexpr int WarningFlashes = 10;     ///< Of the warning sign, in its second.

inline constexpr float PlayerSpeed = 10;            ///< Metres a second.
inline constexpr Between RivalSpeed{8, 12};         ///< Metres a second.
inline constexpr Between RecklessSpeed{11, 13};     ///< Metres a second, of those who never stop.
inline constexpr Between RivalLiveliness{0.3f, 1};  ///< Times the speed of their moves.
inline constexpr float StillIdleSpeed = 0.1f;       ///< Once the race is on, those who stand hardly breathe.
inline constexpr Between StartSeconds{0, 0.5f};     ///< A rival's start after the first touch.
inline constexpr Between RunSeconds{2, 6};          ///< A rival's run,
inline constexpr Between RestSeconds{2, 3};         ///< and its rest.
inline constexpr Between SecondsUntilShot{0, 1};    ///< A caught rival runs on this long.

inline constexpr float AimSeconds = 0.5f;  ///< From a window's aim to its beam.
inline constexpr float BeamSeconds = 0.75f;
inline constexpr float AimHeight = 3;  ///< Metres above the runner's feet.

}  // namespace RedLightGreenLight::Tuning
