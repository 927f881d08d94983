#pragma once

#include "engine/Engine.h"

namespace ClimbMaster::Tuning {

// The swing and the launch.
inline constexpr float SwingDegrees = -115;     ///< Added to the pick's turn less a half turn: the swing back.
inline constexpr float SwingSeconds = 0.25f;    ///< Of the swing back, to its fullest.
inline constexpr float TrembleDegrees = -2.5f;  ///< Of the pick's shiver while a full swing is held.
inline constexpr float TrembleSeconds = 0.1f;   ///< Of one way of the shiver.
inline constexpr float LaunchForce = 0.42f;     ///< Metres a second of upward speed for each degree of swing.
inline constexpr float BounceShare = 1.0f / 3;  ///< Of a launch's push, downward, when the pick glances off stone.
inline constexpr float LockedSeconds = 1;       ///< After a glance off stone, before the pick can be tried again.
inline constexpr float FastestImpact = 10;      ///< Metres a second of fall or rise that the wobble of a stick counts.
inline constexpr float WobbleSeconds = 0.75f;   ///< Of the wobble after the pick sticks.
inline constexpr float StrikeSeconds = 0.03f;   ///< The pick's drive into the wall.
inline constexpr float ReadySeconds = 0.02f;    ///< The pick's turn upright at the launch.
inline constexpr float RaiseSeconds = 0.2f;     ///< The pick and arms brought up to strike, after the launch.
inline constexpr float UnbendSeconds = 0.1f;    ///< The shaft springing straight at the launch.
inline constexpr float GlanceSeconds = 0.25f;   ///< The pick and arms thrown back off stone.

// Where the pick sits on the climber, in metres of the climber's space (z toward the wall).
inline constexpr float StrikeZ = 2;    ///< Driven into the wall.
inline constexpr float HeldZ = 1;      ///< Held up, ready to strike.
inline constexpr float PickUp = 1.3f;  ///< Of the pick's head, above the climber's middle.

// The arms, in degrees about the right axis.
inline constexpr float ArmsStrike = 15;
inline constexpr float ArmsFlight = -20;
inline constexpr float ArmsTop = 10;

// The wall.
inline constexpr float ProbeReach = 20;   ///< Of the probe's cast at the wall, in metres.
inline constexpr float FallY = -8.5f;     ///< World height at which a falling climber is lost.
inline constexpr float ClimberZ = -1.9f;  ///< Of the climber's middle, with the wall's face at 0.

// The end.
inline constexpr float SplashSeconds = 1;         ///< From the splash to the second chance.
inline constexpr float ClimbStartSeconds = 0.1f;  ///< From the grip at the top to the climb over it.
inline constexpr float ClimbUp = 2.6f;            ///< Metres the climber is pulled up onto the top...
inline constexpr float ClimbUpSeconds = 0.6f;
inline constexpr float ClimbIn = 2.2f;  ///< ...and in over its edge, twice.
inline constexpr float ClimbInSeconds = 1;
inline constexpr float ClimbOnIn = 1.2f;
inline constexpr float WinAfterSeconds = 1.1f;  ///< From the grip at the top to the win.
inline constexpr float WinSeconds = 0.1f;       ///< From the win to the finish.

// The looks.
inline constexpr float ShakeMetres = 1;  ///< The camera's jolt when the pick glances off stone.
inline constexpr float ShakeSeconds = 0.075f;
inline constexpr float FlashAlpha = 0.25f;  ///< Of the red frame at its brightest.
inline constexpr float FlashSeconds = 0.35f;

// The layers the probe and the top of the wall are on.
inline constexpr Layer Sand = Layer(8);
inline constexpr Layer Stone = Layer(9);
inline constexpr Layer Top = Layer(13);

}  // namespace ClimbMaster::Tuning
