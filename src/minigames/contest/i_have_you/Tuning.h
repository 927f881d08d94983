#pragma once

#include "engine/Engine.h"

/// The numbers that tune the hot-potato doll passing, each once.
namespace IHaveYou::Tuning {

// The rules.
constexpr float TutorialSeconds = 0.5f;  ///< From the first touch until the hint goes.
constexpr float OutcomeSeconds = 1;      ///< From a win or a loss until the attempt ends.
constexpr int FirstCount = 4;            ///< Ticks of a second from the first touch to the first elimination.
constexpr float CountDelay = 0.1f;       ///< Seconds from the first touch to the count's first tick.
constexpr float GiveBackSeconds = 1;     ///< Seconds before a doll just passed or received can be passed again.

// The little doll and the big one.
constexpr float MiniDollFollowRate = 12;  ///< Per second.
constexpr float DropSeconds = 0.5f;       ///< Seconds that the little doll takes to drop when its holder is out.
constexpr float DropHeight = -0.5f;       ///< Metres, where it drops to.
constexpr float RaySeconds = 0.65f;       ///< Seconds that the big doll's rays show.

// The doors.
constexpr float BulbSeconds = 1.2f;        ///< Seconds between two bulb steps.
constexpr float FirstBulbDelay = 0.1f;     ///< Seconds from the first step to the second.
constexpr float CloseAfterSeconds = 0.5f;  ///< Seconds from one door opening to the other closing.

// The runners.
constexpr float FleeDistance = 1;              ///< Metres: nearer than this to the holder, a runner runs.
constexpr Between AnimationSpeed{0.8f, 1.2f};  ///< Of the runners' clips, drawn once each.
constexpr int WalkPointTries = 30;             ///< Tries for somewhere to wander to, a frame.
constexpr float WanderRadius = 5;              ///< Metres, how far away a runner looks for somewhere to wander.
constexpr float HuntSeconds = 0.3f;            ///< Seconds between two looks for the nearest contestant.
constexpr float HuntDelay = 0.1f;              ///< Seconds from getting the doll to the first look.
constexpr float FailSeconds = 3;               ///< Seconds from a runner's elimination until it is gone.

// The room.
constexpr float HalfWidth = 8;             ///< Metres, from the room's middle to the side fences.
constexpr float HalfDepth = 10;            ///< Metres, from the middle wall to the far fences.
constexpr float DoorX = 4;                 ///< Metres, either doorway's middle, to the left and right.
constexpr float DoorWidth = 3;             ///< Metres.
constexpr float DollZ = HalfDepth + 3.6f;  ///< Metres, where the big doll stands beyond the far fence.

// The camera: it rides behind and above the player, low enough to see the room ahead and the big doll beyond it.
inline const Vec3 CameraOffset{0, 15, -11};  ///< Metres from the player; the follower keeps x and z.
inline const Vec3 CameraAim{0, 0, 3.5f};     ///< Metres from the player, where it looks at the start.
constexpr float CameraFieldOfView = 50;      ///< Degrees.
constexpr float FollowRate = 4;              ///< Per second.

}  // namespace IHaveYou::Tuning
