#pragma once

// The numbers that tune the basketball shoot-out.

namespace BasketShoot {

inline constexpr int Goal = 5;               ///< Baskets that win.
inline constexpr int FewBalls = 3;           ///< Balls left at which their count turns red.
inline constexpr float GraceSeconds = 2.5f;  ///< After the last ball, for the baskets of balls still in the air.
inline constexpr float WinSeconds = 1;       ///< From the winning basket to the finish.

inline constexpr float SwipeFactor = 2.25f;    ///< Push for each pixel of the swipe, before the acceleration.
inline constexpr float MostLift = 750;         ///< Of the upward push, before the acceleration.
inline constexpr float ShootSeconds = 0.25f;   ///< From a throw to the next ball's showing.
inline constexpr float PutAwaySeconds = 6;     ///< From a throw to the ball's going.
inline constexpr float ScaleUpSeconds = 0.2f;  ///< Of the next ball's growing on the tee.
inline constexpr float MostSpin = 7;           ///< Radians a second: a thrown ball still bounces off the rim as a ball.
inline constexpr float SwipeMinPixels = 80;    ///< The shortest travel that is a swipe.
inline constexpr float BallMass = 1;           ///< Kilograms.
/// Metres a second up and forward that the longest swipe gives: together they drop the ball through the middle of
/// the rim. A shorter swipe falls short, and one off the straight goes wide.
inline constexpr float LiftSpeed = 3.4f;
inline constexpr float ForwardSpeed = 4.92f;

inline constexpr float SpeedToStrength = 0.125f;  ///< A hit's strength for each metre a second of the ball's speed.
inline constexpr float ShakeSeconds = 0.1f;       ///< Of the rim's shake.

}  // namespace BasketShoot
