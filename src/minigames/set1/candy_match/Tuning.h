#pragma once

// The numbers that tune candy pairs.

namespace CandyMatch {

inline constexpr float WinSeconds = 0.4f;    ///< From the last match to the finish.
inline constexpr float PopupSeconds = 0.5f;  ///< From the time running out to the second chance.

inline constexpr float CandiesInitMoveSeconds = 0.3f;  ///< From the box's mouth to a spot on the table.
inline constexpr float TumbleHeight = 1.6f;            ///< Metres over the table at the top of that tumble.
inline constexpr float AnimSeconds = 0.25f;            ///< Of a case's opening or closing.
inline constexpr float MatchedMoveSeconds = 0.24f;     ///< Of each leg of a matched candy's way to its slot.
inline constexpr int StageMatchGoal = 3;               ///< Matches that end a stage.
inline constexpr float BoxChangeSeconds = 1.5f;        ///< From a stage's end to the next one's show.

inline constexpr float CapDegrees = 67;       ///< The box's lid turns this far to open.
inline constexpr float CapSeconds = 0.3f;     ///< Of the lid's turn.
inline constexpr float TravelSeconds = 0.5f;  ///< Of the box's way out to be refilled, and of its way back.
inline constexpr float CameraSeconds = 1.1f;  ///< Of the camera's way down to the table, before the box opens.

}  // namespace CandyMatch
