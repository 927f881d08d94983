#pragma once

#include "engine/Engine.h"

/// The numbers that tune the hide arena, each once.
namespace HideArena::Tuning {

// The rules.
constexpr float TutorialSeconds = 0.5f;  ///< From the first touch until the hint goes.
constexpr float OutcomeSeconds = 1;      ///< From a win or a loss until the attempt ends.
constexpr float CountSeconds = 1;        ///< Seconds, between two ticks of a piece's count.

// The floor.
constexpr float Tile = 3;                      ///< Metres, the side of a floor tile.
constexpr float SlabDepth = 0.8f;              ///< Metres.
constexpr float NorthEdge = 10;                ///< Metres from the middle: every floor reaches to here.
constexpr float FallDepth = 4;                 ///< Metres that a falling piece drops.
constexpr float FallSeconds = 0.8f;            ///< Seconds that it takes.
constexpr float SurfaceSeconds = 0.25f;        ///< Seconds into the fall, the runners' ground goes.
constexpr float CollidersAfterSeconds = 0.5f;  ///< Seconds after a piece becomes current.
constexpr float SinkDepth = 2.5f;              ///< Metres more, into the soft balls, once a piece has dropped.
constexpr float SinkSeconds = 0.7f;            ///< Seconds that it takes.
constexpr float PitDepth = 4.6f;               ///< Metres, where fallen pieces and toys come to rest.

// The doll.
constexpr float DollZ = NorthEdge + 4;  ///< Metres from the middle, beyond the floor.
constexpr float DollScale = 2.3f;
constexpr float WarningSeconds = 1;   ///< Seconds that the red ring warns before the lasers strike.
constexpr float LaserSeconds = 0.5f;  ///< Seconds that the lasers burn.
constexpr float LaserRadius = 1.2f;   ///< Metres.
constexpr float RadarLength = 30;     ///< Metres.
constexpr float RadarAngle = 62;      ///< Degrees to either side of straight ahead.

// The contestants.
constexpr float RunnerSpeed = 3.8f;  ///< Metres a second; the player walks at 7.

// The camera.
constexpr float CameraHeight = 26;          ///< Metres over the floor.
inline const Vec3 CameraOffset{0, 0, -14};  ///< From the player, in metres; only x and z are followed.
constexpr float CameraReach = 24;           ///< Metres, from over the camera to where it looks on the floor.
constexpr float CameraFieldOfView = 44;     ///< Degrees.
constexpr float FollowRate = 5;             ///< Per second.
constexpr float FollowRateOnChange = 2;     ///< Per second, while gliding to a new offset.
constexpr float ChangeSeconds = 1;          ///< Seconds that a glide to a new offset lasts.

}  // namespace HideArena::Tuning
