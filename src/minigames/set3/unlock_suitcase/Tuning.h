#pragma once

namespace UnlockSuitcase::Tuning {

inline constexpr int CodeLength = 6;              ///< Symbols of the code, half of them a stage.
inline constexpr float CountdownSeconds = 30;     ///< Of each countdown, from the first touch on a wheel.
inline constexpr float DragStepPixels = 100;      ///< Of a drag for each step of a wheel.
inline constexpr float TurnSeconds = 1;           ///< Of a wheel's turn, however many steps it makes.
inline constexpr float TimerGoneSeconds = 1;      ///< Of a countdown shrinking away once its stage is solved.
inline constexpr float WarningBuzzSeconds = 1;    ///< Of the warning buzz at 20, 10 and 0 seconds left,
inline constexpr float WarningBuzzPerSecond = 3;  ///< pulsing this often.
inline constexpr float WinSeconds = 1.2f;         ///< From the open door to the finish.
inline constexpr float LossSeconds = 1.6f;        ///< From the time running out to the second chance.

}  // namespace UnlockSuitcase::Tuning
