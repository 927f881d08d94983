#pragma once

namespace UnblockMe::Tuning {

// The board, in metres.
inline constexpr int BoardSize = 6;         ///< Cells along each side.
inline constexpr float Cell = 1;            ///< Of a cell's side.
inline constexpr float BlockWidth = 0.84f;  ///< Of a block across its axis; the cells leave room between them.
inline constexpr float BlockHeight = 0.5f;
inline constexpr float DoorReach = 0.4f;  ///< Beyond the wall's outside, where the rescued toy's run ends.

// The blocks.
inline constexpr float RayLength = 100;       ///< How far a block looks for what stops it.
inline constexpr float SlideSeconds = 0.25f;  ///< Of one slide, however long.
inline constexpr float MinimumDragShare =
    1.0f / 50;                                   ///< Of the screen's width: a finger's move in one event, to slide.
inline constexpr float HintDelaySeconds = 1.5f;  ///< From the start to the blocks' bobbing and the glove.
inline constexpr float HintLift = 0.2f;          ///< Metres a bobbing block moves along its axis.
inline constexpr float HintSeconds = 0.4f;       ///< Of one bob there.

// The rescue and the clock.
inline constexpr float LimitSeconds = 30;      ///< From the first touch.
inline constexpr float RunSeconds = 3;         ///< Of the rescued toy's run out through the door.
inline constexpr float HurriedRunSeconds = 1;  ///< Of the whole run, once a tap hurries it.
inline constexpr float HurriedPace = 2;        ///< Of its steps, once hurried.
inline constexpr float FinishSeconds = 0.5f;   ///< From the end of the run to the finish.

}  // namespace UnblockMe::Tuning
