#pragma once

namespace FingerWrist::Tuning {

inline constexpr int WinnerScore = 3;  ///< Hearts on each side at the start of the duel.

// The rival's clock.
inline constexpr float DecisionDelayTime = 1.1f;  ///< Seconds between the rival's choices, before the drawn extra,
inline constexpr float DecisionDrawn = 0.5f;      ///< up to this many seconds, drawn once a duel.
inline constexpr float AttackReflexTime = 0.9f;   ///< Seconds that the warning shows before the rival strikes.
inline constexpr float DodgeReflexTime = 0.9f;    ///< Seconds from a strike that misses to the rival's thumb going up.
inline constexpr int AttackRolls = 100;           ///< The rival rolls below this when the player's thumb is up,
inline constexpr int AttackBelow = 50;            ///< and strikes below this; else it feints.

// The duel's pace.
inline constexpr float RoundPauseSeconds = 1;    ///< From a pin, or the start, to the next ready-set-go.
inline constexpr float ReadySetGoBeat = 0.6f;    ///< Seconds that each word of the ready-set-go stands.
inline constexpr float EndSeconds = 0.7f;        ///< From the last heart lost to the end poses.
inline constexpr float WinSeconds = 0.5f;        ///< From the end poses to the finish of a win,
inline constexpr float LossSeconds = 0.5f;       ///< and to the second chance after a loss.
inline constexpr float ReleaseSharpness = 0.3f;  ///< Of the tick felt when the thumb comes up from its down position,
inline constexpr float ReleaseIntensity = 0.8f;  ///< and its strength.
/// Seconds that the word of the player's pin stands: through the pause, until the next ready-set-go.
inline constexpr float PinnedWordSeconds = RoundPauseSeconds + 0.6f;

// How the thumbs move: the down position is where a thumb can be pinned.
inline constexpr float PlayerDownSeconds = 0.04f;  ///< Into the player's strike when the thumb is down.
inline constexpr float RivalDownSeconds = 0.16f;   ///< Into the rival's strike when its thumb is down.

}  // namespace FingerWrist::Tuning
