#pragma once

namespace KendamaTime::Tuning {

// Play.
inline constexpr float NextBallSeconds = 0.2f;  ///< Seconds after a release before a tap can release another.
inline constexpr float SnapSeconds = 0.1f;      ///< Seconds a caught ball takes to settle into the cup.
inline constexpr float WinSeconds = 1.2f;       ///< Seconds from the catch to the finish.
inline constexpr float LossSeconds = 0.4f;      ///< Seconds from the last lost ball to the second chance.

// When a released ball that is neither caught nor in the losing zone counts as lost.
inline constexpr float RestSpeed = 0.12f;        ///< Metres a second: slower than this, a ball lies still.
inline constexpr float RestSeconds = 0.6f;       ///< Seconds it must lie still to have come to rest.
inline constexpr float LongestLooseSeconds = 8;  ///< Seconds after its release that a ball still rolling is lost.

// The toys, in metres.
inline constexpr float BallRadius = 0.26f;
inline constexpr float CupRadius = 0.62f;  ///< Of the cup's mouth, inside its rim.
inline constexpr float CupDepth = 0.42f;   ///< From the rim down to the inside of its floor.
inline constexpr float CupWall = 0.09f;    ///< Thickness of its wall.
inline constexpr float CupY = 2.2f;        ///< Height of the cup's rim at rest.
inline constexpr float GateY = 6.6f;       ///< Height of the holder under the queue's tube.
inline constexpr float ArmingY = 4.9f;     ///< Height of the ring that arms the balls falling through it.
inline constexpr float BallBounce = 0.45f;
inline constexpr float CounterTilt = 10;  ///< Degrees the counter slopes down toward the player.

}  // namespace KendamaTime::Tuning
