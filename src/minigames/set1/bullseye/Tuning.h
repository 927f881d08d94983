#pragma once

#include "engine/Engine.h"

namespace Bullseye::Tuning {

// The order of play.
inline constexpr float WinSeconds = 0.3f;   ///< From the balloon's burst to the finish.
inline constexpr float LossSeconds = 0.5f;  ///< From the time running out to the second chance.

// The gun.
inline constexpr float StepSize = 0.1f;        ///< Metres that the aim point moves for each pixel of drag.
inline constexpr float CheckDelay = 0.3f;      ///< Seconds from a step of spraying to the look where the jet lands.
inline constexpr float RayLength = 50;         ///< Metres.
inline constexpr float InflateBuzzGap = 0.3f;  ///< Seconds between the buzzes of a growing balloon, at the least.
inline constexpr float JetIntensity = 0.35f;   ///< Of the steady buzz while spraying.
inline constexpr float JetSharpness = 0.2f;
inline constexpr float JetBuzzSeconds = 99;
inline constexpr float SplashGap = 0.12f;  ///< Seconds between the splashes of a jet on the target.

// The balloon.
inline constexpr float BurstScale = 3;  ///< Of the balloon, at which it bursts.
inline constexpr float WobbleDegrees = 6;
inline constexpr float WobbleSeconds = 0.12f;

// The target.
inline constexpr float TargetRadius = 0.5f;  ///< Metres.
inline constexpr Layer TargetLayer = Layer(20);

}  // namespace Bullseye::Tuning
