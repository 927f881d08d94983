#pragma once

namespace XoX::Tuning {

inline constexpr float EndSeconds = 2;             ///< From the last mark to the end, while the line is stroked.
inline constexpr float FinishDelay = 1;            ///< Seconds from the end of the game to the finish.
inline constexpr float HintSeconds = 1;            ///< From the opponent's hand coming back to the hint's flashing.
inline constexpr float OpponentStepBack = 3;       ///< World units the opponent steps back once a mark is chosen,
inline constexpr float StepBackSeconds = 1.5f;     ///< in this time.
inline constexpr float ButtonsGoneSeconds = 0.6f;  ///< From a mark's choice to its buttons being gone.

// The drawing hands.
inline constexpr float HandLift = 2.23f;        ///< World units above a cell that the hand stands to reach it,
inline constexpr float HandReach = 0.55f;       ///< and behind it.
inline constexpr float HandMoveSeconds = 0.5f;  ///< Of each of the hand's moves.
inline constexpr float LineLength = 4.0f / 3;   ///< Of a stroked line, for the distance between its end pieces.
inline constexpr float LineLead = 1.0f / 5;     ///< Of that distance: how far before its first end it starts.
inline constexpr float DrawBuzzSeconds = 1;     ///< Of the light buzz while a hand draws,
inline constexpr int DrawBuzzPerSecond = 3;

}  // namespace XoX::Tuning
