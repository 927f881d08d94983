#pragma once

#include "minigames/common/Game.h"

namespace SimonSays::Tuning {

// The start and the end.
constexpr float TutorialSeconds =
    0.2f;                            ///< Seconds from the first touch to the hint going, and again to the first row.
constexpr float OutcomeSeconds = 1;  ///< Seconds from a win or a fall to the end of the attempt.
constexpr float BrokenSeconds = 5;   ///< Seconds after the last row until a player still standing wins.

// The rows.
constexpr float RisenY = 1.44f;               ///< Metres a cell rises, from under the course to its top.
constexpr float LoweredY = -1.5f;             ///< Metres: where a spent row and the start section go down to.
constexpr Between RiseSeconds{0.35f, 0.7f};   ///< Seconds each cell takes to rise.
constexpr Between LowerSeconds{0.45f, 0.7f};  ///< Seconds each cell of a spent row takes to go down.
constexpr float StartLowerSeconds = 0.8f;     ///< Seconds the start section takes to go down.
constexpr float SettleSeconds = 0.7f;         ///< Seconds from a row rising to the way onto it, and after it opens.
constexpr float BoardSecondDelay = 1;         ///< Seconds from the board showing to its count starting.

// The runners.
constexpr float FallDepth = 1.5f;              ///< Metres the player's fall takes it down.
constexpr float FallSeconds = 0.8f;            ///< Seconds of that fall.
constexpr float LostBelow = -5;                ///< Metres: a player below this height is out.
constexpr Between AnimationSpeed{0.7f, 1.2f};  ///< Of the computer's runners' moves, times their own.
constexpr float RunnerSpeed = 3.6f;            ///< Metres a second, of the computer's runners.

// The course.
constexpr float Cell = 3;            ///< Metres, the side of a floor cell.
constexpr int Columns = 4;           ///< Cells across a row.
constexpr float StartDepth = 7;      ///< Metres of the start section, before the first row.
constexpr float FinishDepth = 7;     ///< Metres of the finish section, after the last row.
constexpr float FallSheetY = -1.1f;  ///< Metres: where the sheet lies under the course that counts a drop as a fall.

// The view.
constexpr float CameraHeight = 17;       ///< Metres over the course.
constexpr Vec3 CameraOffset{0, 0, -12};  ///< Metres from the player; only x and z are followed.
constexpr Vec3 CameraAim{0, 0,
                         3};  ///< Metres: what the camera looks at from the start, so the peg stands clear of the hint.
constexpr float CameraFieldOfView = 58;  ///< Degrees.
constexpr float CameraFollowRate = 4;    ///< Of the follow, per second.

}  // namespace SimonSays::Tuning
