#pragma once

namespace RedHands::Tuning {

inline constexpr int MaxHeart = 3;  ///< Hearts on each side at the start of the duel.

// The rival's clock.
inline constexpr float TimerSpeed = 55;       ///< Percentage points a second that the dodge band's marker sweeps.
inline constexpr float DodgeAreaStart = 35;   ///< Percentage points: where the rival starts to watch for a slap,
inline constexpr float DodgeAreaLength = 30;  ///< and for how many points it keeps watching.
inline constexpr float AttackAtTime = 0.5f;   ///< Seconds into the rival's turn before its warning, and 1 to 2 more,
inline constexpr float AttackRandomLow = 1;   ///< drawn from this
inline constexpr float AttackRandomHigh = 2;  ///< to this.
inline constexpr float AttackAfterWarningGap = 1;  ///< Seconds that the warning shows before the strike lands.

// The duel's pace.
inline constexpr float InputReturnSeconds = 1;  ///< From a stage's start to touches counting again.
inline constexpr float NextStageSeconds = 1;    ///< From a slap's outcome to the next stage.
inline constexpr float TutorSeconds = 1;        ///< From the first attack's stage to its tutorial's swipe.
inline constexpr float WinSeconds = 1.5f;       ///< From the deciding slap to the finish.
inline constexpr float LossSeconds = 0.5f;      ///< From the deciding slap to the second chance.

// How the slaps look.
inline constexpr float SlapContact = 0.16f;  ///< Seconds into a slap when the hand comes down.

}  // namespace RedHands::Tuning
