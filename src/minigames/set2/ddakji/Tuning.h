#pragma once

#include "engine/Engine.h"

namespace Ddakji::Tuning {

// The order of play.
inline constexpr float IntroSeconds = 1.8f;     ///< Of the camera's way in, to the aim.
inline constexpr float BackSeconds = 0.8f;      ///< Of the camera's pull back, for the throw.
inline constexpr float GoalAwaySeconds = 0.3f;  ///< Of the goal's ribbon going, as the throw begins.
inline constexpr float WinDelay = 2;            ///< Seconds from the flipped tile to the finish.
inline constexpr float LossDelay = 0;           ///< Seconds from the unturned tile to the second chance.

/// Both bars lose a hundredth of their value each frame at the rate that phones run such games by default, which is
/// what a tap's worth was weighed against: a person tapping three times a second steadies the aim in about 8 s.
inline constexpr float DrainPerFrame = 0.01f;
inline constexpr float TunedFramesASecond = 30;

// The aim: taps steady a crosshair that wobbles over the rival's tile.
inline constexpr float AimPump = 0.15f;    ///< Steadiness that one tap adds.
inline constexpr float AimTarget = 1.25f;  ///< Steadiness at which the tile is thrown where the crosshair is.
inline constexpr float AimDrain = DrainPerFrame * TunedFramesASecond;  ///< Steadiness lost a second.
inline constexpr float SteadyFrom = 0.8f;       ///< Steadiness from which the crosshair shows it is steady.
inline constexpr float WobbleReach = 0.3f;      ///< Metres either way along the tile's diagonal, when not steadied.
inline constexpr float WobbleSeconds = 1;       ///< From one end of the wobble to the other.
inline constexpr float AimBarGrowth = 7.5f;     ///< How many times its own height each half of the aim bar grows.
inline constexpr float BarTweenSeconds = 0.1f;  ///< For a bar to follow its value.

// The throw: taps fill a strength bar against the clock.
inline constexpr float ThrowPump = 0.15f;                                ///< Strength that one tap adds.
inline constexpr float ThrowTarget = 1;                                  ///< Strength that flips the rival's tile.
inline constexpr float ThrowDrain = DrainPerFrame * TunedFramesASecond;  ///< Strength lost a second.
inline constexpr float ThrowSeconds = 10;                                ///< To fill the bar in.
inline constexpr float FillOverTarget = 1.3f;  ///< The fill's scale at the target strength, of its own height.

// The tile's flight, from the hand that lets it go.
inline constexpr float FlySeconds = 0.2f;      ///< To the aimed spot.
inline constexpr float TurnSeconds = 0.2f;     ///< To lie flat.
inline constexpr float TileSize = 0.62f;       ///< Metres along a side.
inline constexpr float TileThickness = 0.09f;  ///< Metres.

// The count.
inline constexpr float WarningBuzzSeconds = 1;  ///< Of the buzzing when the time is out.
inline constexpr float WarningBuzzesASecond = 3;
inline constexpr float CountShrinkSeconds = 1;  ///< Of the count going away once the throw is decided.

}  // namespace Ddakji::Tuning
