#pragma once

namespace RockPaperScissors::Tuning {

inline constexpr float WinDelay = 0.5f;   ///< Seconds from the rival's last heart to the finish.
inline constexpr float LossDelay = 0.5f;  ///< Seconds from the player's last heart to the second chance.

// A throw.
inline constexpr int Shakes = 3;                  ///< Of each fist before it shows.
inline constexpr float ShakeBeat = 0.36f;         ///< Seconds of one shake.
inline constexpr float ResultLearnDelay = 1.75f;  ///< Seconds from the tap to the result, the shakes included.
inline constexpr float DrawTurnSeconds = 0.3f;    ///< From a draw's result to the buttons coming back.
inline constexpr float ImpactSeconds = 0.32f;     ///< From a result's start to its blow, when a heart goes.
inline constexpr float ResultSeconds = 0.9f;      ///< Of a result's motion.

// The opening.
inline constexpr float GlideSeconds = 1.2f;  ///< Of the camera's way in.
inline constexpr float CountBeat = 0.5f;     ///< Seconds each word of the count-in stands.

}  // namespace RockPaperScissors::Tuning
