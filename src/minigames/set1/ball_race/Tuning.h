#pragma once

#include "engine/Engine.h"

/// The numbers that tune the race.
namespace BallRace::Tuning {

// The track, in world x: the horses run toward smaller x.
inline constexpr float FinishX = -11.3f;   ///< A horse's target stops here; the player's counts on getting it.
inline constexpr float ReachedX = -11.2f;  ///< A horse whose move ends here or beyond has finished.

// A horse's moves.
inline constexpr float MoveSeconds = 1;
inline constexpr float WobbleDegrees = -7;  ///< About its own right axis, there and back while it moves.
inline constexpr float WobbleSeconds = 1;
inline constexpr float RearDegrees = -15;  ///< About its own right axis, at the finish.
inline constexpr float RearSeconds = 0.6f;

// The balls.
inline constexpr float RollSeconds = 1.25f;    ///< From a throw to the next ball.
inline constexpr float ScaleUpSeconds = 0.2f;  ///< Of the next ball growing on the shelf.
inline constexpr float SwipeDivisor = 100;     ///< Swipe pixels for one unit of push.
inline constexpr float MostForward = 750;      ///< Units of forward push, at most.
inline constexpr float BallMass = 1;           ///< Kilograms.
/// Metres a second of the ball's start for each unit of push: a swipe of about 430 pixels sends it to the red row.
inline constexpr float SpeedPerUnit = 3.8f;
inline constexpr float ExtraSlope = 2.5f;  ///< Metres a second squared down the lane, on top of the slope's own.

// Haptics.
inline constexpr float ScoreKick = 1;          ///< The strength of a yellow hole's kick,
inline constexpr float ScoreKickStep = 0.32f;  ///< and more for each colour above it, held to at most 1.
inline constexpr float SoftKnock = 10;  ///< Metres a second: a ball's knock at this speed or less is the softest,
inline constexpr float HardKnock = 30;  ///< and at this or more the strongest.

// The rivals.
inline constexpr Between RivalRollSeconds{3, 5};  ///< Between a rival's rolls.
inline constexpr float FeelingStep = 0.1f;        ///< Extra chance of a hole that a rival missed, each miss.

// The camera, in its rig's space.
inline constexpr float CameraDelaySeconds = 0.25f;  ///< From the start to its pull back,
inline constexpr float CameraSeconds = 1;           ///< which takes this long,
inline constexpr float PlayCameraZ = -15;           ///< to here.
inline constexpr Vec3 WinCameraPosition{-2.82f, 11, 0};
inline constexpr float WinCameraYaw = -6.15f;  ///< Degrees.

// The lights.
inline constexpr float FlashSeconds = 0.25f;     ///< Dark, then lit, this long each, for a hole's flash,
inline constexpr int Flashes = 2;                ///< this many times.
inline constexpr float WinBlinkSeconds = 0.45f;  ///< Each half of the win show's blink,
inline constexpr int WinBlinks = 3;              ///< this many times.
inline constexpr float SpotOn = 0.75f;           ///< The opacity of a moving horse's spotlight.
inline constexpr float SpotSeconds = 0.25f;

// The end.
inline constexpr float WinShowSeconds = 2 * WinBlinkSeconds * float(WinBlinks);  ///< The win show before the win,
inline constexpr float WinSeconds = 0.2f;                                        ///< and this after it.
inline constexpr float LossSeconds = 0;  ///< A rival's finish opens the second chance at once.

}  // namespace BallRace::Tuning

/// The lane, in its own space: x across, y up from its top, z up the slope from the end nearest the player.
namespace BallRace::Tuning::Lane {

inline constexpr float Slope = 10;                          ///< Degrees.
inline constexpr float Width = 3.3f;                        ///< Metres.
inline constexpr float Length = 9;                          ///< Metres, to the back wall.
inline constexpr float BallRadius = 0.2f;                   ///< Metres.
inline constexpr float HoleSize = 0.62f;                    ///< Metres across a square hole.
inline constexpr float HoleRows[] = {4, 6, 8};              ///< Metres up the lane of the yellow, blue and red rows.
inline constexpr float HoleColumns[] = {-1.05f, 0, 1.05f};  ///< Metres across.
inline constexpr float ShelfRise = 0.35f;   ///< The shelf the ball waits on stands this much above the lane,
inline constexpr float TroughWidth = 0.5f;  ///< with a trough this wide between, where the balls that roll back end.
inline constexpr float WallBounce = 0.25f;  ///< Of the back wall.

}  // namespace BallRace::Tuning::Lane
