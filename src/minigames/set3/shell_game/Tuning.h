#pragma once

namespace MiniGames::ShellGame_Minigame::ShellGameScripts::Tuning {

inline constexpr float KeyRiseDelay = 0.2f;      ///< From a key part's pick to its rise.
inline constexpr float EmptyRevealSeconds = 1;   ///< From an empty pick to every cover showing what it holds.
inline constexpr float AppearedSeconds = 1.5f;   ///< That the covers show what they hold before the next shuffle.
inline constexpr float WinSeconds = 1.5f;        ///< From the open door to the finish.
inline constexpr float LossSeconds = 0.5f;       ///< From the doll's laugh to the second chance.
inline constexpr float StartShowSeconds = 1.6f;  ///< That the covers stand lifted as the first shuffle begins.

}  // namespace MiniGames::ShellGame_Minigame::ShellGameScripts::Tuning
