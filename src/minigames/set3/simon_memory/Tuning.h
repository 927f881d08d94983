#pragma once

namespace MiniGames::SimonMemory_Minigame::SimonMemoryScripts::Tuning {

inline constexpr float CountdownSeconds = 30;      ///< For both stages' presses together.
inline constexpr float LeadSeconds = 0.5f;         ///< From the start button's press to the first light.
inline constexpr float LightGapSeconds = 0.8f;     ///< From one light to the next.
inline constexpr float LitSeconds = 0.3f;          ///< That a light stays on.
inline constexpr float ReturnSeconds = 0.4f;       ///< From the last light to the camera's way back.
inline constexpr float GlideSeconds = 0.5f;        ///< Of the camera's lean over the buttons, and back.
inline constexpr float LookUpSeconds = 0.75f;      ///< Of the camera's turn to the doors at the win.
inline constexpr float DoorSeconds = 1;            ///< Of the doors opening,
inline constexpr float DoorOpenYaw = 80;           ///< each this many degrees.
inline constexpr float TickSeconds = 0.75f;        ///< That the tick shows after the first stage.
inline constexpr float PressSeconds = 0.05f;       ///< Of a button's travel down or up.
inline constexpr int WantedBlinks = 2;             ///< Of the button that should have been pressed, after a wrong one,
inline constexpr float BlinkSeconds = 0.25f;       ///< each on and off for this long;
inline constexpr float FailSeconds = 0.3f;         ///< then the second chance comes after this.
inline constexpr float TimeOutSeconds = 1;         ///< From the time running out to the second chance.
inline constexpr float WinSeconds = 1.2f;          ///< From the doors beginning to open to the finish.
inline constexpr float CircleSlide = -150;         ///< Pixels the first group of circles moves aside for the second,
inline constexpr float CircleSlideSeconds = 0.3f;  ///< in this time.

}  // namespace MiniGames::SimonMemory_Minigame::SimonMemoryScripts::Tuning
