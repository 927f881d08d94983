#pragma once

#include "engine/Engine.h"

/// The numbers that tune the stick toss.
namespace Tuho::Tuning {

inline constexpr int WinningScore = 75;  ///< Points; anything less loses.

inline constexpr int MouthPoints = 25;  ///< Of a stick in the pot's mouth,
inline constexpr int EarPoints = 50;    ///< and of one in either ear, which is far narrower.

inline constexpr float NextStickSeconds = 0.6f;   ///< From a throw until the next stick is in the hand.
inline constexpr float SettleSeconds = 3;         ///< The longest wait, after the last throw, for a stick to settle.
inline constexpr float StillSpeed = 0.1f;         ///< Metres a second: slower than this, a stick lies still.
inline constexpr float FinishingSeconds = 0.25f;  ///< From the settling of the last stick to the result.
inline constexpr float FinishSeconds = 0.01f;     ///< From the result to the end of the game.

/// Thousandths of the screen's height: a shorter swipe throws nothing and keeps the stick in the hand.
inline constexpr float MinPowerForThrow = 80;

inline constexpr float StickMass = 0.2f;  ///< Kilograms.

/// A throw's speed along each of the thrower's axes, in metres a second for each thousandth of the screen's height
/// that the swipe covers, and the least and most of it. A swipe up of a quarter of the screen, an ordinary one, reaches
/// the top speeds forward and up together, which drop a stick into the middle of the mouth; a shorter one falls short.
inline constexpr float ForwardSpeedPerPower = 0.0152f;
inline constexpr Between ForwardSpeed{1.2f, 3.8f};
inline constexpr float UpSpeedPerPower = 0.0175f;
inline constexpr Between UpSpeed{1.4f, 4.37f};
/// Across: a swipe of about a tenth of the screen to the side finds an ear.
inline constexpr float SideSpeedPerPower = 0.003f;
inline constexpr Between SideSpeed{-0.8f, 0.8f};

/// The same as pushes through one physics step, in newtons for each thousandth of the screen's height.
inline constexpr float PushPerSpeed = StickMass / Time::Step;

/// Decorative throws of the figures at the sides: the first after, and then every, so many seconds.
inline constexpr float LeftFirstThrowSeconds = 0.5f;
inline constexpr float LeftThrowSeconds = 1.3f;
inline constexpr float RightFirstThrowSeconds = 1;
inline constexpr float RightThrowSeconds = 1.5f;

}  // namespace Tuho::Tuning
